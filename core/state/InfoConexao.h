#pragma once
// The process-wide connection state: who and where this workstation is, how
// it reaches the database, the log switch, the shared folder, the outside
// services' links, the printers and the e-mail settings. Made on first use;
// loaded after the login in a fixed order.
#include "core/base/DataHora.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"

#include <QString>

#include <stdexcept>

#include <functional>

class TEnviaEmail;

class EChaveCriptografia : public std::runtime_error {
public:
    explicit EChaveCriptografia(const QString& p_Mensagem)
        : std::runtime_error(p_Mensagem.toStdString())
    {
    }
};

class TInfoConexao {
public:
    static TInfoConexao* GetInstance();

    static inline QString TipoAplicacao = QStringLiteral("CLIENTE");
    static inline QString TipoSistema = QStringLiteral("ZIDAZUZO");
    static inline QString SiglaSistema = QStringLiteral("C");
    static inline QString NomeSistema = QStringLiteral("DUXOR Cartório");
    static inline QString NomeModulo;
    static inline QString PastaExecutavel;
    static inline QString PastaSistema;  // as stored: other workstations read the same text
    // PastaSistema as a folder of this workstation (ECaminhoLocal when its
    // share or drive is not mapped here): what files are opened through.
    static QString PastaSistemaLocal();
    static inline QString LogAtivo = QStringLiteral("N");
    static inline QString NomeComputador;
    static inline bool SessaoRemota = false;
    static inline QString EnderecoIP;
    static inline QString EnderecoMAC;
    static inline QString IdentificacaoEstacao;
    static inline QString VersaoSistema;
    static inline int ChaveCriptografia = 0;
    static inline bool ChaveCriptografiaDefinida = false;
    static inline QString ImpressoraPadrao;
    static inline QString VersaoWindows;
    static inline QString ApelidoConexao;
    static inline QString ServidorBanco = QStringLiteral("LOCALHOST");
    static inline QString CaminhoBanco;
    static inline QString HostServidorAplicacao = QStringLiteral("LOCALHOST");
    static inline int PortaDataSnap = 211;
    static inline int PortaSocket = 588;
    static inline QString EnderecoAjuda;
    static inline QString ExecutavelSistema;
    static inline QString LinkConsultaCidade;
    static inline QString LinkConsultaCPF;
    static inline QString LinkConsultaCNPJ;
    static inline int IdModulo = 0;
    static inline QString CodigoModulo;
    static inline int EstiloBotoes = 0;
    static inline int MaxFormularios = 3;
    static inline QString AcaoNovoFormularioPadrao = QStringLiteral("Abrir");
    static inline int IntervaloHoraServidor = 600000;
    // The server's date of the day: read at start-up, renewed by the
    // notifications thread; one value shared by every reader.
    static inline TDataServidorCompartilhada DataServidor;
    // "REGISTRO CIVIL [ version ]", set by the main window: where an act was recorded.
    static inline QString IdentificacaoModulo;

    static inline QString EmailAdmin_SMTP;
    static inline QString EmailAdmin_Porta = QStringLiteral("587");
    static inline QString EmailAdmin_SSL = QStringLiteral("N");
    static inline QString EmailAdmin_Remetente;
    static inline QString EmailAdmin_Usuario;
    static inline QString EmailAdmin_Senha;

    static inline QString EnviaEmailInclusao = QStringLiteral("S");
    static inline QString EnviaEmailAlteracao = QStringLiteral("N");
    static inline QString EnviaEmailEsqueceu = QStringLiteral("S");

    static inline QString ImpressoraCertidao, ImpressoraTermo, ImpressoraRelatorios, ImpressoraReconhecimento,
        ImpressoraAutenticacao, ImpressoraCaixa, ImpressoraAssinatura, ImpressoraSenha, ImpressoraRTDPJ,
        ImpressoraApostilamento, ImpressoraTermoComp;

    static inline QString ExtensaoGED;

    // Reads the workstation file; with p_TestaServidor the file-server
    // folder, with p_GetLinks the outside links. False when the workstation
    // file is missing (the program is then asked to end).
    static bool GetInfoConexao(const QString& p_TipoAplicacao, const QString& p_NomeModulo, bool p_TestaServidor,
                               bool p_GetLinks);
    static bool GetInfoUsuarioLogado(int p_IdUCUser);
    static bool VerificaSeEhSupervisorUsuario(int p_IdUCUser, int p_UCProfile);
    static void GetServidorArquivos_Cliente();
    static void GetLinks();
    static void GetParametros_EmailAdmin();
    static void GetParametros_EnvioEmailSenha();
    static void GetImpressoras();
    static void GetExtensaoGED();

    // The program's e-mail sender, made at the first user load.
    static TEnviaEmail* EnviaEmail();

    // The scrambler key plus the offset that the stored e-mail passwords
    // and supervisor kinds use. Throws EChaveCriptografia, with the message
    // for the user, when the installation has no key: scrambling with none
    // would store values no workstation can read.
    static int ChaveTextosGuardados();

    // How the program is asked to end (default: the application's quit).
    static void DefineFimAplicacao(std::function<void()> p_Fim);
    // Forgets every loaded value (the next GetInstance starts again).
    static void Reinicia();

private:
    TInfoConexao() = default;
    static void Inicializa();
};
