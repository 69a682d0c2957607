#pragma once
// Sets up and opens the program's connections to the office database.
#include <QString>

class TConexaoFirebird;

class TFirebird {
public:
    // Configures the connection with the program's fixed parameters and the
    // database address (read from the connection files when it is still
    // unknown or "CARREGAR"), then opens it. Answers whether it is connected.
    // p_PastaAplicacao empty means the program's folder. p_BancoUsuario is
    // accepted and has no effect.
    static bool CriaConexao(TConexaoFirebird& p_SQLConnection, const QString& p_ServerCharSet, bool p_BancoUsuario,
                            const QString& p_PastaAplicacao, bool p_MostraNotificaoErro);

    // Opens the connection when it is not open; answers whether it is.
    static bool ConectaBanco(TConexaoFirebird& p_SQLCon, bool p_MostraNotificaoErro);

    // The process-wide database address ("server:path", or a bare path for
    // the embedded engine). "CARREGAR" makes the next connection read the
    // connection files again.
    static QString EnderecoBanco();
    static void DefineEnderecoBanco(const QString& p_Endereco);

    static inline const QString CARREGAR = QStringLiteral("CARREGAR");

    // Address from the connection files of a folder (ending in "/"): the
    // workstation file, or the fallback file with its section. Answers false
    // when neither file exists.
    static bool LeEnderecoDosArquivos(const QString& p_Pasta, QString& p_Endereco);
    // Section of the fallback file chosen from the folder's name.
    static QString SecaoArquivoAlternativo(const QString& p_Pasta);

    // Called when no connection file exists: the program cannot go on.
    // The default shows the system message and ends the process at once.
    using TFimPrograma = void (*)();
    static void DefineFimPrograma(TFimPrograma p_Fim);
};
