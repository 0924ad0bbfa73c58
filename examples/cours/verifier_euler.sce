// What the course asks of euler.sci: 21 steps from y(0) = 1, and Euler's
// global error at h = 0.1 below 0.02.
if size(euler.y, "*") <> 21 | euler.y(1) <> 1 then
    error("euler: 21 values from y(0) = 1 expected");
end
erreur = max(abs(euler.y - exp(-euler.x)));
if erreur > 0.02 then
    error(msprintf("euler: error %g, more than 0.02", erreur));
end
mprintf("euler: error %.4f\n", erreur);
