#pragma once
// The login window's support menu: the remote-support tool and the database
// tool fetched from the support provider's FTP server, each started only when
// its SHA-256 matches the installation's setting. Every address, account,
// file name and digest is an installation setting (section SUPORTE of the
// owner-only installation file).
#include "core/system/BaixaFTP.h"

#include <QString>

#include <functional>

struct TConfigSuporte {
    TContaFTP conta;
    QString ferramentaRemota;       // file name of the remote-support tool
    QString sha256FerramentaRemota;
    QString sha256IBExpert;
    QString pastaIBExpert;          // ends with "/"
    QString siteSuporte;
    QString novidadesEmpresa, novidadesZidazuzo, novidadesVqk;
    QString proprietario;           // the owner text of the status bar

    static TConfigSuporte Le();
};

inline const QString PASTA_REMOTA_SUPORTE = QStringLiteral("/Programas/Assistencia_remota");
inline const QString PASTA_REMOTA_IBEXPERT = QStringLiteral("/Programas/Ibexpert");
inline const QString ARQUIVO_IBEXPERT = QStringLiteral("ibexpert.exe");
inline const QString NOME_ATALHO_SUPORTE = QStringLiteral("QUORVANTE TeamViewer");

// Starts a tool in its folder (replaceable: tests record instead).
using TIniciaFerramenta = std::function<bool(const QString& p_Programa, const QString& p_Pasta)>;
void DefineIniciaFerramenta(TIniciaFerramenta p_Inicia);
bool IniciaFerramenta(const QString& p_Programa, const QString& p_Pasta);

enum class TResultadoSuporte { Iniciada, Baixada, Falhou };

// A tool file already in place is started when it checks out; a missing one
// is fetched (and its shortcut made, for the remote-support tool). A file
// whose digest does not match is deleted and reported as a download error.
TResultadoSuporte SuporteRemoto(const TConfigSuporte& p_Config, const TProgressoFTP& p_Progresso = {});
TResultadoSuporte FerramentaBanco(const TConfigSuporte& p_Config, const TProgressoFTP& p_Progresso = {});

// The news page for the program's folder; empty when none fits.
QString EnderecoNovidades(const TConfigSuporte& p_Config, const QString& p_PastaPrograma);
