#ifndef FONCNUM_TESTS_SORTIE_CAPTUREE_H
#define FONCNUM_TESTS_SORTIE_CAPTUREE_H

#include <string>

// Sends standard output to standard error from here on, so that a death test
// sees the bytes of a fatal report (written to standard output).
void sortieVersErreurs();

// Standard output and standard error of one call, captured.
struct Console {
    std::string sortie;
    std::string erreurs;
};

template <typename Appel>
Console capturer(Appel appel);

#include <gtest/gtest.h>

template <typename Appel>
Console capturer(Appel appel) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    appel();
    Console console;
    console.sortie = testing::internal::GetCapturedStdout();
    console.erreurs = testing::internal::GetCapturedStderr();
    return console;
}

#endif
