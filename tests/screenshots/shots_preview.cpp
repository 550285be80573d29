#include "screenshots.h"

#include "fakeplatform.h"
#include "functions.h"
#include "mainwindow.h"
#include "prevfrm.h"

#include <QScrollBar>

namespace
{

// The preview over a main window whose grid holds the translation of a text.
struct PreviewScene {
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};
    PrevFrm *preview = new PrevFrm(main);

    explicit PreviewScene(const QString &text)
    {
        if (!text.isEmpty() && functions.TranslateText(text))
            main.CalculateIt(QStringLiteral("1"), QStringLiteral("6"));
        preview->show();
        preview->UpdateScrolls();
        redraw();
    }

    void scrollTo(int column, int row)
    {
        preview->HScroll().setValue(column);
        preview->VScroll().setValue(row);
        redraw();
    }

    void redraw()
    {
        DrawPreview(
            *preview, functions.grid().GridText, static_cast<qint16>(preview->HScroll().value()),
            static_cast<qint16>(preview->VScroll().value()), main.CurrentBG(), main.CurrentFG());
    }
};

const bool registered = registerScene("preview", [](ShotContext &shots) {
    {
        PreviewScene scene{QString()};
        shots.save(*scene.preview, QStringLiteral("preview-empty"));
    }
    {
        PreviewScene scene(QStringLiteral("HEY\r\nYOU"));
        shots.save(*scene.preview, QStringLiteral("preview-two-lines"));
    }
    {
        PreviewScene scene(QStringLiteral("MOSAIGRAM GENERATOR"));
        scene.preview->ChangeColour(0xF0D0A0); // light blue: 160, 208, 240 as red, green, blue
        scene.scrollTo(scene.preview->HScroll().maximum() / 2, 0);
        shots.save(*scene.preview, QStringLiteral("preview-scrolled-wide"));
    }
});

} // namespace
