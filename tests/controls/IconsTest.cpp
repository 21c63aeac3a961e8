#include "controls/Icons.h"

#include "tests/support/Presentable.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace qvhr::test {

TEST(Icons, GalleryShowsEveryIconLargeAndSmall)
{
    constexpr int Columns = 8;
    const QFileInfoList files = QDir(":/icons").entryInfoList();
    ASSERT_FALSE(files.isEmpty());

    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    for (int index = 0; index < files.size(); ++index) {
        const QString name = files[index].baseName();
        EXPECT_TRUE(QSvgRenderer(files[index].filePath()).isValid()) << qPrintable(name);
        EXPECT_FALSE(Icon(name).pixmap(16).isNull()) << qPrintable(name);

        auto* row = new QHBoxLayout;
        for (const int side : {32, 16}) {
            auto* picture = new QLabel;
            picture->setPixmap(Icon(name).pixmap(side));
            row->addWidget(picture);
        }
        row->addWidget(new QLabel(name), 1);
        grid->addLayout(row, index / Columns, index % Columns);
    }
    EXPECT_TRUE(Icon("no-such-icon").isNull());
    ExpectPresentable(sheet, "Icons");
}

} // namespace qvhr::test
