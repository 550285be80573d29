#pragma once

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// A fresh, empty configuration directory for each test function: call reset() from init().
// The settings store looks up XDG_CONFIG_HOME at every call, and child processes inherit it,
// so nothing one test stores is seen by the next.
class TestConfigDir
{
public:
    void reset()
    {
        m_dir.reset();
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
    }

    QString path() const { return m_dir->path(); }
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

private:
    std::optional<QTemporaryDir> m_dir;
};
