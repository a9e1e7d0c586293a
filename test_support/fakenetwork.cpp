#include "test_support/fakenetwork.h"
