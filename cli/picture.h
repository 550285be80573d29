#pragma once

#include <QString>

#include <optional>

class CliOptions;
struct Generation;
class StoredWhenAsked;

// The Mosaigram as a PNG picture instead of text: --png FILE, --scale N, --transparent.
struct PictureRequest {
    static inline const QString StandardOutput = QStringLiteral("-");

    QString path; // StandardOutput: the PNG goes to standard output
    int scale = 1;
    bool transparent = false;
};

// The picture asked for, if any. Throws CliFailure on a usage error: a scale that is not 1..8,
// --scale or --transparent without --png, or no file name.
std::optional<PictureRequest> readPictureRequest(const CliOptions &options);

// Draws the Mosaigram with its emoticons on the stored preview colour (or transparent) and
// writes it; standard output gets nothing else. Throws CliFailure with ExitWriteFailed when
// the picture cannot be drawn or written; an existing file is then left whole.
void writePicture(const Generation &generation, const PictureRequest &request,
                  StoredWhenAsked &stored);
