/*
 * Sends a parsed request to its output. Help, version and the two lists need neither text nor
 * store; Generate builds the grid once and then writes a picture and returns an empty string, cuts
 * messages for a chat or limit, or formats the result, grid or JSON. The one-argument form makes
 * its own StoredWhenAsked for a single run.
 */
#include "commandoutput.h"

#include "generation.h"
#include "picture.h"
#include "sharing.h"

#include <QCoreApplication>

QString commandOutput(const CliParser &parser, const CliRequest &request)
{
    StoredWhenAsked stored; // one reading of the store at most, for the whole run
    return commandOutput(parser, request, stored);
}

QString commandOutput(const CliParser &parser, const CliRequest &request, StoredWhenAsked &stored)
{
    switch (request.command) {
    case Command::ShowHelp:
        return parser.helpText();
    case Command::ShowVersion:
        return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
               u'\n';
    case Command::ListEmoticons:
        return emoticonList();
    case Command::ListFonts:
        return fontFamilyList();
    case Command::Generate: {
        const Generation generation = generate(request, stored);
        // A picture is tested before messages; the exclusions keep --png apart from --chat,
        // --limit and --part.
        if (request.picture) {
            writePicture(generation, *request.picture, stored);
            return {};
        }
        if (request.share)
            return formatSharedOutput(generation, *request.share, request.output);
        return formatOutput(generation, request.output);
    }
    }
    return {};
}
