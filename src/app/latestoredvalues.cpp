#include "app/latestoredvalues.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "common/strtoint.h"
#include "forms/pagewidget.h"

namespace {

StoredValue rowNamed(const std::vector<StoredValue>& rows, const char* name)
{
    for (const StoredValue& row : rows) {
        if (std::strcmp(row.name, name) != 0)
            continue;
        // The first run's text and a value that is never restored are not carried over to the page's rows.
        if (row.firstRunText || !row.apply || !row.text)
            throw std::logic_error(std::string("stored value made later is not a plain restored value: ") + name);
        return row;
    }
    throw std::logic_error(std::string("stored value made later has no owner: ") + name);
}

} // namespace

std::vector<StoredValue> storedValuesMadeWith(LatePage& page, const std::vector<LateStoredValue>& values,
                                              std::function<std::vector<StoredValue>()> rows)
{
    std::vector<StoredValue> madeLater;
    for (const LateStoredValue& value : values) {
        const char* name = value.name;
        madeLater.push_back({
            .name = name,
            .apply =
                [&page, rows, name, number = value.number](const QString& text) {
                    // Throws for a text that is not a number: the restore ends here, as the owner's row would end it.
                    if (number)
                        StrToInt(text);
                    page.whenBuilt([rows, name, text] { rowNamed(rows(), name).apply(text); });
                },
            .text =
                [&page, rows, name] {
                    page.build();
                    return rowNamed(rows(), name).text();
                },
        });
    }
    return madeLater;
}
