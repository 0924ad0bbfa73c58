// Tables of test cases: every case struct has a nom, which names its test
// and is what GoogleTest prints of it.
#ifndef FONCNUM_TESTS_TABLES_H
#define FONCNUM_TESTS_TABLES_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace tables {

// The test-name generator of INSTANTIATE_TEST_SUITE_P.
struct NomDuCas {
    template <typename Cas>
    std::string operator()(const testing::TestParamInfo<Cas>& info) const {
        return info.param.nom;
    }
};

// What GoogleTest prints of a case: its nom. Brought into a test file's
// namespace with `using tables::operator<<;`.
template <typename Cas, typename = decltype(std::declval<const Cas&>().nom)>
std::ostream& operator<<(std::ostream& os, const Cas& c) {
    return os << c.nom;
}

}  // namespace tables

#endif
