// What the connected PBX said about itself when the connection was made.
#pragma once

#include <QString>

namespace qvhr {

class PbxIdentity
{
public:
    static constexpr int None = 65535;

    void Reset() { *this = {}; }

    // The setters keep the old value when the new one is out of range or blank.
    bool SetModelIndex(int index);
    bool SetTextA(const QString& text);
    bool SetTextB(const QString& text);
    void SetKind(int pbxType);

    int GetModelIndex() const { return m_modelIndex; }
    // The first and the second version text.
    const QString& GetTextA() const { return m_textA; }
    const QString& GetTextB() const { return m_textB; }
    int GetKind() const { return m_kind; }

private:
    int m_modelIndex = None;
    QString m_textA;
    QString m_textB;
    int m_kind = None;
};

} // namespace qvhr
