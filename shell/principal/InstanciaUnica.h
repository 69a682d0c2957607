#pragma once
// One running program per user and workstation. The first start holds a
// lock file and listens on a local socket, both named from the instance
// name; a later start tells the first one, which restores and raises its
// window, and then ends without showing anything.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

class TInstanciaUnica : public QObject {
    Q_OBJECT
public:
    explicit TInstanciaUnica(const QString& p_Nome, QObject* p_Pai = nullptr);
    ~TInstanciaUnica() override;
    // True for the first start; false when another instance runs (it has
    // then been told to show its window).
    bool Primeira();

signals:
    void OutraInstanciaIniciada();

private:
    QString m_Nome;
    std::unique_ptr<QLockFile> m_Trava;
    QLocalServer* m_Servidor = nullptr;
};
