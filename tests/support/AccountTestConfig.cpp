#include "AccountTestValues.h"

// Kept apart from AccountTestValues.cpp so that referring to the values never
// pulls the test copy of the built-in functions out of the support library.
namespace testsupport {

AccountTestValues &accountTestValues()
{
    static AccountTestValues values;
    return values;
}

void resetAccountTestValues()
{
    accountTestValues() = AccountTestValues();
}

} // namespace testsupport
