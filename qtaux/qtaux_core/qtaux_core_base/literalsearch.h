#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

/// Finds in one pass over a text which of many fixed texts occur in it
/// (an Aho-Corasick automaton). Rule tables use it to try an expression only on
/// texts that hold the expression's fixed text.
class LiteralSearch
{
public:
    /// Qt::CaseInsensitive compares as the expression engines do without regard
    /// to case: ASCII letters either way, and the KELVIN SIGN and the LONG S as
    /// "k" and "s".
    explicit LiteralSearch(Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive);

    /// Tags the literal; several literals may share a tag and a literal may carry
    /// several tags. Literals must be ASCII and not empty. Call build() after the
    /// last add().
    void add(QStringView literal, int tag);
    void build();

    /// How many 64-bit words search() fills: one bit per tag from 0 to the
    /// largest tag added.
    qsizetype tagWordCount() const { return m_tagWordCount; }
    /// Sets the bit of every tag whose literal occurs in the text; clears the
    /// others. `tags` holds tagWordCount() words. (An automaton of more than
    /// 32767 states is not built: every tag is set.)
    void search(QStringView text, quint64* tags) const;

private:
    int classOf(char16_t c) const
    {
        if (c < 128)
            return m_classOfAscii[c];
        return m_caseSensitivity == Qt::CaseInsensitive ? classOfFolded(c) : 0;
    }
    int classOfFolded(char16_t c) const;

    Qt::CaseSensitivity m_caseSensitivity;
    QList<std::pair<QString, int>> m_literals;
    int m_classCount = 1; // Class 0 stands for every character that no literal holds.
    unsigned char m_classOfAscii[128] = {};
    static constexpr size_t MaxStates = 32767;

    std::vector<int> m_next; // While building: at state times class count plus class, the next state.
    std::vector<quint16> m_steps; // Once built: the same, as steps (see build()).
    bool m_allTags = false;
    std::vector<int> m_outputStart; // Per state, into m_outputs; one more entry at the end.
    std::vector<int> m_outputs; // Tags of the literals that end in each state.
    qsizetype m_tagWordCount = 0;
};
