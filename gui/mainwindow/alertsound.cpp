#include "alertsound.h"

#include <QSoundEffect>

static void initSoundResources()
{
    Q_INIT_RESOURCE(sounds);
}

AlertSound::AlertSound(QObject *parent) : QObject(parent)
{
    initSoundResources();
}

QUrl AlertSound::source()
{
    return QUrl(QStringLiteral("qrc:/sounds/alert.wav"));
}

void AlertSound::play()
{
    if (!enabled)
        return;
    if (custom) {
        custom(source());
        return;
    }
    if (!effect) {
        // Loaded once; without an audio device it stays silent, and the
        // banner and the row colour still say it.
        effect = new QSoundEffect(this);
        effect->setSource(source());
    }
    effect->play();
}
