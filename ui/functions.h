#pragma once

#include "messagegrid.h"
#include "platform.h"
#include "translator.h"

#include <QString>

#include <functional>

class Main;

// What the windows share for the whole run: the one MessageGrid, translation with its
// messages, and loading a preset. One object per run, handed to every window, so each test
// starts from a fresh state.
class Functions
{
public:
    using Translator = std::function<bool(const QString &, const LayoutOptions &, MessageGrid &)>;

    explicit Functions(Platform &platform, Translator translator = translateText);

    MessageGrid &grid() { return m_grid; }
    const MessageGrid &grid() const { return m_grid; }
    Platform &platform() { return m_platform; }

    // The main window whose CalculateIt a preset runs; set by the main window itself.
    void setMainWindow(Main *main) { m_main = main; }
    Main *mainWindow() const { return m_main; }

    // Translates the text (CR LF line breaks) into the grid with the stored layout options.
    // Warns and returns false over 50 characters; on an unexpected failure shows the critical
    // message and ends the program.
    bool TranslateText(const QString &text);

    // Loads a preset's picture into the grid, then runs the main window's CalculateIt with the
    // preset's own emoticons.
    void ApplyPreset(const QString &presetRows, qint16 presetBG, qint16 presetFG,
                     qint16 presetWidth, qint16 presetHeight);

    // The three layout options as the translator reads them from the store.
    static LayoutOptions storedLayoutOptions();

private:
    Platform &m_platform;
    Translator m_translator;
    MessageGrid m_grid;
    Main *m_main = nullptr;
};
