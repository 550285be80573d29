#pragma once

#include "messagegrid.h"
#include "platform.h"
#include "translator.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class StoredOptions;

// The run's shared state below the windows: the one MessageGrid and translation with its
// messages. One object per run, handed to the main window (which lends the grid to the
// preview), so each test starts from a fresh state.
class Functions
{
    Q_DECLARE_TR_FUNCTIONS(Functions)

public:
    using Translator = std::function<bool(const QString &, const LayoutOptions &, MessageGrid &)>;

    explicit Functions(Platform &platform, Translator translator = translateText);

    MessageGrid &grid() { return m_grid; }
    const MessageGrid &grid() const { return m_grid; }
    Platform &platform() { return m_platform; }

    // Translates the text (CR LF line breaks) into the grid with the stored layout options,
    // in block letters or, when the stored choice is a font, in that font. Warns and returns
    // false over 50 characters, for a font that cannot be used (naming it) and for a lettered
    // grid too large; on an unexpected failure shows the critical message and ends the program.
    bool TranslateText(const QString &text);

    // The three layout options as the translator reads them from the store.
    static LayoutOptions storedLayoutOptions();

private:
    bool letterWithFont(const QString &text, const StoredOptions &stored);

    Platform &m_platform;
    Translator m_translator;
    MessageGrid m_grid;
};
