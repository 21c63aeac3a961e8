// Which items of hidden programming are selected. Kept between runs in a file of lines such as "ID_SYSDATA_950;1".
#pragma once

#include "base/FileResult.h"
#include "data/ItemId.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace qvhr {

class SelectStates
{
public:
    // Without a readable file nothing is selected.
    void Load(const QString& path);
    [[nodiscard]] FileResult Save(const QString& path) const;

    bool IsSelected(ItemId item) const;
    void Select(ItemId item, bool selected);

private:
    std::map<QByteArray, bool> m_states;
};

} // namespace qvhr
