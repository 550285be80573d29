#include "aboutfrm.h"
#include "fakeplatform.h"
#include "functions.h"
#include "mainwindow.h"
#include "screenshots.h"

namespace
{

void aboutScenes(ShotContext &shots)
{
    FakePlatform platform;
    Functions functions(platform);
    Main main(functions, platform);
    main.show();

    auto *about = new AboutFrm(main);
    about->Open();
    shots.save(*about, QStringLiteral("about"));
    shots.saveImage(AboutFrm::LogoBanner().toImage(), QStringLiteral("about-logo"));
    about->close();
}

const bool registered = registerScene("about", aboutScenes);

} // namespace
