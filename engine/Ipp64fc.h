#pragma once

// A complex double: the element type of every spectrum in the engine.
// The layout (real part, then imaginary part) matches a C99/FFTW complex.
struct Ipp64fc
{
    double re;
    double im;
};
