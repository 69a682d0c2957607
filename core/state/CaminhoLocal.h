#pragma once
// Where a path stored in the office's Windows form ("\\192.168.0.5\DUXOR\...",
// "S:\MODELOS\...") lies on this workstation. The stored values keep that
// form, which the other workstations and the database rely on; only the
// opening of a file goes through this mapping. The installation lists its
// mounts in DUXOR_BANCO.INI, section [PASTAS_REDE], one per line:
//     \\192.168.0.5\DUXOR=/mnt/duxor
//     S:=/mnt/modelos
#include <QList>
#include <QString>

#include <stdexcept>

// A path that cannot be opened here, with the message for the user.
class ECaminhoLocal : public std::runtime_error {
public:
    explicit ECaminhoLocal(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
    {
    }
};

struct TMapeamentoPasta {
    QString prefixo;  // a share "\\server\share" or a drive "S:", optionally with folders below
    QString pasta;    // the local folder it is mounted on (absolute)
};

inline const QString SECAO_PASTAS_REDE = QStringLiteral("PASTAS_REDE");

// The mappings of the installation's settings file.
QList<TMapeamentoPasta> MapeamentosPastas();

// The local path of a stored one: a share or drive is replaced by the folder
// of its longest matching prefix (names compared without case) and the rest
// of the path's "\" become "/"; a Linux absolute path stays as it is.
// Raises ECaminhoLocal for a share or drive with no mapping (naming it), a
// relative path, or a path with a ".." part.
QString MapeiaCaminhoLocal(const QString& p_Caminho, const QList<TMapeamentoPasta>& p_Mapeamentos);

// The same with the installation's mappings.
QString CaminhoLocal(const QString& p_Caminho);
