#include "data/Items.h"

#include "base/Secrets.h"
#include "data/ItemTable.h"

#include <stdexcept>

namespace qvhr {

int KeyRecord(ItemId keys, int owner, int key)
{
    const int keysPerOwner = SpecOf(keys).command.keysPerOwner;
    if (key < 0 || key >= keysPerOwner)
        throw std::out_of_range("no key " + std::to_string(key));
    return owner * keysPerOwner + key;
}

bool IsSecret(ItemId id)
{
    return IsSecretProgram(SpecOf(id).command.code);
}

} // namespace qvhr
