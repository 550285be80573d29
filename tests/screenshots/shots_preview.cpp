/*
 * Captures the preview window in three states: empty, after generating two lines, and after
 * generating a long line that is then recoloured and scrolled halfway across.
 */
#include "screenshots.h"

#include "fakeplatform.h"
#include "functions.h"
#include "maincontrols.h"
#include "mainwindow.h"
#include "prevfrm.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

// The program with the preview opened from the View menu, after Generate of a text.
struct PreviewScene {
    FakePlatform platform;
    Functions functions{platform};
    Main main{functions, platform};
    PrevFrm *preview = nullptr;

    explicit PreviewScene(const QString &text)
    {
        main.show();
        main.findChild<QAction *>(QStringLiteral("ViewMenu_Prev"))->trigger();
        // The preview is opened before Generate, so it is already showing when the text is drawn.
        preview = main.previewWindow();
        // An empty text skips Generate and leaves the preview as it first opened.
        if (!text.isEmpty()) {
            transText(main)->setPlainText(text);
            goBtn(main)->click();
        }
    }
};

const bool registered = registerScene("preview", [](ShotContext &shots) {
    {
        PreviewScene scene{QString()};
        shots.save(*scene.preview, QStringLiteral("preview-empty"));
    }
    {
        PreviewScene scene(QStringLiteral("HEY\nYOU"));
        shots.save(*scene.preview, QStringLiteral("preview-two-lines"));
    }
    {
        PreviewScene scene(QStringLiteral("MOSAIGRAM GENERATOR"));
        scene.preview->ChangeColour(0xF0D0A0); // light blue: red 160, green 208, blue 240
        // Half the scroll range shows the middle of the wide line.
        scene.preview->HScroll().setValue(scene.preview->HScroll().maximum() / 2);
        shots.save(*scene.preview, QStringLiteral("preview-scrolled-wide"));
    }
});

} // namespace
