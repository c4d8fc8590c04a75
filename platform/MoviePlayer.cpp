/*
 * Hosts a QML movie in a widget and relays its root's fscommand signal as FSCommand. setMovie
 * clears the old scene and its errors, then loads the file and either shows the widget or hides
 * it. Engine warnings keep adding to the same error list after loading. Properties stored in
 * m_properties are applied to each root that loads, so setMovieProperty works before or after
 * setMovie.
 */
#include "MoviePlayer.h"

#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickItem>

MoviePlayer::MoviePlayer(QWidget* parent) : QQuickWidget(parent)
{
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setClearColor(Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    connect(engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const auto& w : warnings)
            m_errors.append(w.toString());
    });
}

void MoviePlayer::setMovie(const QString& path)
{
    m_movie = path;
    m_errors.clear();
    // Unloading first means a missing file leaves no earlier movie running behind the hidden
    // widget.
    setSource(QUrl());
    if (!QFileInfo::exists(path)) {
        hide();
        return;
    }
    setSource(QUrl::fromLocalFile(path));
    for (const auto& e : errors())
        m_errors.append(e.toString());
    QObject* root = rootObject();
    if (status() != QQuickWidget::Ready || !root) {
        hide();
        return;
    }
    applyMovieProperties();
    // The root's type is known only at run time, so the connection is made by signature; queued,
    // FSCommand is emitted from the event loop, not inside the QML emission.
    const int signal = root->metaObject()->indexOfSignal("fscommand(QString,QString)");
    if (signal >= 0) {
        const int slot = metaObject()->indexOfSlot("onFsCommand(QString,QString)");
        QMetaObject::connect(root, signal, this, slot, Qt::QueuedConnection);
    }
    show();
}

void MoviePlayer::setMovieProperty(const QByteArray& name, const QVariant& value)
{
    // A stored name takes the new value in place, so each name is kept once and later loads use
    // the latest value.
    for (auto& property : m_properties) {
        if (property.first == name) {
            property.second = value;
            applyMovieProperties();
            return;
        }
    }
    m_properties.append({name, value});
    applyMovieProperties();
}

void MoviePlayer::applyMovieProperties()
{
    QObject* root = rootObject();
    if (!root)
        return;
    for (const auto& [name, value] : std::as_const(m_properties))
        if (root->metaObject()->indexOfProperty(name.constData()) >= 0)
            root->setProperty(name.constData(), value);
}

bool MoviePlayer::isLoaded() const
{
    return status() == QQuickWidget::Ready && rootObject();
}

void MoviePlayer::callRoot(const char* function)
{
    QObject* root = rootObject();
    if (!root)
        return;
    // Only parameterless functions are looked up, so "play" becomes "play()"; a movie without it
    // is left alone.
    const QByteArray signature = QByteArray(function) + "()";
    if (root->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(root, function);
}

void MoviePlayer::Play()
{
    callRoot("play");
}

void MoviePlayer::Stop()
{
    callRoot("stop");
}

void MoviePlayer::onFsCommand(const QString& command, const QString& args)
{
    Q_EMIT FSCommand(command, args);
}
