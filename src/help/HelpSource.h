// The hand-written part of the help, as resources/help/README.md describes it.
#pragma once

#include "framework/ScreenNumber.h"

#include <QStringList>

#include <stdexcept>
#include <vector>

namespace qvhr::help {

// A fault of the sources, which ends the build.
class HelpError : public std::runtime_error
{
public:
    explicit HelpError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// The lines between two blank ones. An indented line has been joined to the one before it.
using Block = QStringList;

struct Page {
    QString name;  // of its file, without the suffix
    QString title; // empty for a screen, whose title the language file gives
    ScreenNumber screen = ScreenNumber::None;
    std::vector<int> helpIds;
    std::vector<Block> blocks;
};

QString PageNameOf(ScreenNumber screen);
std::vector<Page> ParsePages(const QString& source);

} // namespace qvhr::help
