#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class QSoundEffect;

// The short sound of an alert scan, shipped with the program and played by
// Qt Multimedia. It can be switched off; a test (or a machine without
// audio) hands it a player of its own.
class AlertSound : public QObject
{
    Q_OBJECT

public:
    using Player = std::function<void(const QUrl &)>;

    explicit AlertSound(QObject *parent = nullptr);

    void setOn(bool on) { enabled = on; }
    bool isOn() const { return enabled; }
    // Plays the sound when it is on.
    void play();
    // Plays through player instead of Qt Multimedia.
    void setPlayer(Player player) { custom = std::move(player); }

    static QUrl source();

private:
    bool enabled = true;
    Player custom;
    QSoundEffect *effect = nullptr; // made at the first alert
};
