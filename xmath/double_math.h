// The double-precision elementary functions that the algorithms call.
// Both builds use these, so that the same inputs give the same digits on
// Linux and on Windows: each is nearly correctly rounded (within 0.5 ulp
// plus about 2^-11 ulp) for every double argument.
#pragma once

double dsin(double x);
double dcos(double x);
double datan2(double y, double x);
double dacos(double x);
double dexp(double x);
double dlog(double x);
double dlog10(double x);
double dpow(double x, double y);
double dfloor(double x);

// log10(e) as the calculators take it: the double log10(exp(1.0)).
double log10_e();
