// A data manager in the test's own home, between a fake console and a fake PBX.
#pragma once

#include "base/FirstStart.h"
#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "platform/Folders.h"
#include "tests/data/support/FakeDataHost.h"

#include <gtest/gtest.h>

namespace qvhr::test {

inline QString DefaultDataPath(int model, int pbxType)
{
    return ShippedPath(QString("DefaultData/Model%1-Type%2.qvd").arg(model).arg(pbxType));
}

class DataManagerFixture : public testing::Test
{
protected:
    DataManagerFixture()
    {
        SetUpFirstStart();
        m_host.context.defaultDataPath = DefaultDataPath(0, 1);
        m_manager.SetTransfer(&m_pbx);
    }

    void OpenNewData()
    {
        ASSERT_TRUE(m_manager.LoadSystemDataFile(m_host.context.defaultDataPath));
        m_host.context.workState = WorkState::NewData;
    }

    void Connect()
    {
        m_host.context.workState = WorkState::Connected;
        m_host.context.connectedPbx.SetModelIndex(m_host.context.model);
        m_host.context.connectedPbx.SetKind(1);
    }

    FakeDataHost m_host;
    FakeTransfer m_pbx;
    CPbxDataManager m_manager{m_host};
};

inline ItemSet WithNumber(ItemId id, int number)
{
    ItemSet items{id};
    items.SetNumber(PlaceOf(id), number);
    return items;
}

} // namespace qvhr::test
