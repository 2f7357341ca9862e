// The integer of any size the conversions compute with: Boost.Multiprecision's
// cpp_int, header-only, so the same code builds for Linux and for the static
// Windows program.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace trisym {

using BigInteger = boost::multiprecision::cpp_int;

}  // namespace trisym
