#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QorForm;
class Services;

// Every window of the program: created once at start-up in roster order, destroyed in reverse order at the end.
// Windows reach each other only through it; the list of windows belongs to the program (app/RosterTable.h).
class Roster
{
public:
    using Factory = std::function<QorForm*(Services&)>;

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster();

    // Takes a window over. A second window of a name already taken is named name + "_" + the first free number
    // from 1, before its creation handler runs.
    void add(QorForm* window);
    // Builds each window and runs its creation handler (inside the guard), in order.
    void create(Services& services, const QList<Factory>& factories);
    // Runs the destruction handlers in the reverse order of creation (each inside the guard) and frees the windows.
    void destroyAll();

    QorForm* window(const QString& name) const;
    // Typed access: window<TFormRead>("FormRead") is the flash reader (nullptr when missing or of another class).
    // The caller includes the window's header.
    template <class T> T* window(const QString& name) const { return qobject_cast<T*>(window(name)); }
    const QList<QorForm*>& windows() const { return m_windows; }

private:
    QList<QorForm*> m_windows;
};
