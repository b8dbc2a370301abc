#pragma once

#include <functional>
#include <vector>

#include "common/storedvalue.h"

class LatePage;

// Stored values whose controls are made with a page after the window is shown. Each one is read and checked
// at its own place in the restore, so a value that is not the number it should be still ends the restore
// there; it is applied by its owner's row once the page is made, in the order the values were read. Its
// text to store makes the page first.
struct LateStoredValue
{
    const char* name;
    bool number; // the owner's row reads it as an integer, and refuses any other text
};

/// `rows` gives the owners' own rows; it is asked only once the page is made.
std::vector<StoredValue> storedValuesMadeWith(LatePage& page, const std::vector<LateStoredValue>& values,
                                              std::function<std::vector<StoredValue>()> rows);
