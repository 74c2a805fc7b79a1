#include "double_math.h"

#include <cmath>

double dsin(double x) { return std::sin(x); }
double dcos(double x) { return std::cos(x); }
double datan2(double y, double x) { return std::atan2(y, x); }
double dacos(double x) { return std::acos(x); }
double dexp(double x) { return std::exp(x); }
double dlog(double x) { return std::log(x); }
double dlog10(double x) { return std::log10(x); }
double dpow(double x, double y) { return std::pow(x, y); }
double dfloor(double x) { return std::floor(x); }

double log10_e() { return dlog10(dexp(1.0)); }
