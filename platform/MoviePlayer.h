#pragma once

#include <QList>
#include <QPair>
#include <QQuickWidget>
#include <QString>
#include <QVariant>

// Plays a movie: a QML file whose root item declares `signal fscommand(string command, string args)` and may
// define the functions play() and stop(). The movie's commands arrive as FSCommand(command, args). When the file
// is missing or does not load, the player hides itself so that whatever lies beneath it shows.
class MoviePlayer : public QQuickWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Movie READ Movie WRITE setMovie)

public:
    explicit MoviePlayer(QWidget* parent = nullptr);

    QString Movie() const { return m_movie; }
    void setMovie(const QString& path);
    // Sets a property of the movie's root item, for the movie loaded now and every one loaded later. A movie that
    // does not declare the property is left as it is.
    void setMovieProperty(const QByteArray& name, const QVariant& value);
    // True when the current movie loaded and runs.
    bool isLoaded() const;
    // The QML errors of the last load, as text (empty when it loaded cleanly).
    QStringList loadErrors() const { return m_errors; }

public Q_SLOTS:
    void Play();
    void Stop();

Q_SIGNALS:
    void FSCommand(const QString& command, const QString& args);

private Q_SLOTS:
    void onFsCommand(const QString& command, const QString& args);

private:
    void callRoot(const char* function);
    void applyMovieProperties();

    QString m_movie;
    QList<QPair<QByteArray, QVariant>> m_properties;
    QStringList m_errors;
};
