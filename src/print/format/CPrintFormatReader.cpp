#include "print/format/CPrintFormatReader.h"

#include "base/Settings.h"
#include "platform/Files.h"

#include <expat.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace qvhr {
namespace {

// Far beyond any sheet, and small enough for the layout's sums.
constexpr int LargestMeasure = 10000;

int ReadCount(const char* text, int least)
{
    return static_cast<int>(std::clamp<long>(std::strtol(text, nullptr, 10), least, LargestMeasure));
}

// Not strtod, which would expect the decimal comma of the user's locale.
double ReadHeight(const char* text)
{
    const double height = QByteArray(text).toDouble();
    return std::isnan(height) ? 0.0 : std::clamp<double>(height, -LargestMeasure, LargestMeasure);
}

const char* FindAttribute(const XML_Char** attributes, std::string_view name)
{
    for (; *attributes; attributes += 2) {
        if (name == attributes[0])
            return attributes[1];
    }
    return nullptr;
}

CPrintTable ReadTable(const XML_Char** attributes)
{
    CPrintTable table;
    for (const QString& model : QString(FindAttribute(attributes, "models")).split(' ', Qt::SkipEmptyParts))
        table.models.push_back(model.toInt());
    return table;
}

CPrintCell ReadCell(const XML_Char** attributes)
{
    CPrintCell cell;
    for (; *attributes; attributes += 2) {
        const std::string_view name = attributes[0];
        const std::string_view value = attributes[1];
        if (name == "width")
            cell.width = ReadCount(attributes[1], 0);
        else if (name == "height")
            cell.height = ReadHeight(attributes[1]);
        else if (name == "rowspan")
            cell.rowspan = ReadCount(attributes[1], 1);
        else if (name == "colspan")
            cell.colspan = ReadCount(attributes[1], 1);
        else if (name == "align" && value == "center")
            cell.align = CellAlignment::Centre;
        else if (name == "align" && value == "right")
            cell.align = CellAlignment::Right;
    }
    return cell;
}

// Builds one page from the parser's events. Elements that stand where they cannot belong are passed over.
class PageParser
{
public:
    PageParser(const QString& key, FormatConditions conditions) : m_conditions(conditions) { m_page.name = key; }

    std::optional<CPrintPageFormat> Parse(const QByteArray& document)
    {
        // Without a handler for external entities expat reads nothing but the document, not even the DTD.
        const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("US-ASCII"),
                                                                                  XML_ParserFree);
        if (!parser)
            return std::nullopt;
        XML_SetUserData(parser.get(), this);
        XML_SetElementHandler(
            parser.get(),
            [](void* self, const XML_Char* name, const XML_Char** attributes) {
                static_cast<PageParser*>(self)->OnStartElement(name, attributes);
            },
            [](void* self, const XML_Char* name) { static_cast<PageParser*>(self)->OnEndElement(name); });
        XML_SetCharacterDataHandler(parser.get(), [](void* self, const XML_Char* text, int length) {
            static_cast<PageParser*>(self)->OnCharacterData(QString::fromUtf8(text, length));
        });

        const auto size = static_cast<int>(document.size());
        if (XML_Parse(parser.get(), document.constData(), size, XML_TRUE) != XML_STATUS_OK || !m_found)
            return std::nullopt;
        return std::move(m_page);
    }

private:
    void OnStartElement(std::string_view name, const XML_Char** attributes)
    {
        bool isCell = false;
        if (name == "page") {
            m_inPage = m_page.name == FindAttribute(attributes, "name");
            m_found = m_found || m_inPage;
        } else if (name == "if") {
            if (const char* condition = FindAttribute(attributes, "cond"))
                m_enabled = Evaluate(condition).value_or(m_enabled);
        } else if (name == "table" && m_inPage) {
            m_page.tables.push_back(ReadTable(attributes));
        } else if (name == "tr" && m_inPage && m_enabled && !m_page.tables.empty()) {
            m_page.tables.back().rows.emplace_back();
        } else if (name == "td" && m_inPage && m_enabled && LastRow()) {
            LastRow()->cells.push_back(ReadCell(attributes));
            isCell = true;
        }
        m_openElementIsCell.push_back(isCell);
    }

    void OnEndElement(std::string_view name)
    {
        if (name == "if")
            m_enabled = true;
        else if (name == "page")
            m_inPage = false;
        m_openElementIsCell.pop_back();
    }

    void OnCharacterData(const QString& text)
    {
        // A table or row that stands inside the cell may have become the last one.
        if (m_openElementIsCell.back() && LastRow() && !LastRow()->cells.empty())
            LastRow()->cells.back().text += text;
    }

    std::optional<bool> Evaluate(std::string_view condition) const
    {
        if (condition == "%vmmode1")
            return m_conditions.voiceMailDtmf == 0 && m_conditions.voiceMailAptPort == 0;
        if (condition == "%vmmode2")
            return m_conditions.voiceMailDtmf == 1;
        if (condition == "%vmmode3")
            return m_conditions.voiceMailDtmf == 0 && m_conditions.voiceMailAptPort != 0;
        return std::nullopt;
    }

    CPrintRow* LastRow()
    {
        if (m_page.tables.empty() || m_page.tables.back().rows.empty())
            return nullptr;
        return &m_page.tables.back().rows.back();
    }

    FormatConditions m_conditions;
    CPrintPageFormat m_page;
    bool m_found = false;
    bool m_inPage = false;
    bool m_enabled = true;
    std::vector<bool> m_openElementIsCell;
};

// From the line that opens the page to the line that ends it. Of two pages with one key the later counts.
std::optional<QByteArray> CutOutPage(const QByteArray& file, const QString& key)
{
    const qsizetype marker = file.lastIndexOf("<page name=\"" + key.toUtf8() + "\">");
    if (marker < 0)
        return std::nullopt;
    const qsizetype endMarker = file.indexOf("</page>", marker);
    if (endMarker < 0)
        return std::nullopt;
    const qsizetype start = file.lastIndexOf('\n', marker) + 1;
    const qsizetype end = file.indexOf('\n', endMarker);
    return file.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

QString CPrintFormatReader::InstalledPath()
{
    return InstalledFilePath("PrintFormat.xml");
}

std::optional<CPrintPageFormat> CPrintFormatReader::ParsePage(const QByteArray& file, const QString& key,
                                                              FormatConditions conditions)
{
    const auto lines = CutOutPage(file, key);
    if (!lines)
        return std::nullopt;
    return PageParser(key, conditions)
        .Parse("<!DOCTYPE format SYSTEM \"PrintFormat.dtd\">\n<format>\n" + *lines + "\n</format>\n");
}

const CPrintPageFormat* CPrintFormatReader::LoadPage(const QString& key, FormatConditions conditions)
{
    // Which rows these pages have depends on the programming.
    if (key.contains("SystemMain"))
        m_pages.erase(key);
    if (const auto known = m_pages.find(key); known != m_pages.end())
        return &known->second;

    auto page = ParsePage(ReadFileContent(m_path).value_or(QByteArray()), key, conditions);
    return page ? &(m_pages[key] = std::move(*page)) : nullptr;
}

} // namespace qvhr
