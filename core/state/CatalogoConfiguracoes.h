#pragma once
// Every setting the program keeps in CONFIGURACAO and PARAMETRO_SISTEMA, each
// with its key and the value it has when its row is absent. Readers and
// writers take keys and defaults from here, never from literals of their own.
#include <QString>
#include <QStringList>

#include <vector>

// Whose a CONFIGURACAO row is: the form its MAQUINA takes.
enum class TDonoConfiguracao {
    Estacao,      // this workstation (its network card's address)
    Usuario,      // "UCIDUSER=" + the user's id
    Sistema,      // "#CONFIG_SISTEMA#"
    Internet,     // "#CONFIG_INTERNET#"
    EmailSenha,   // "#@CONFIG_SISTEMA"
};

// One entry of CONFIGURACAO. An empty IDENTIFICADOR stands for a family of
// rows whose identifier the reader supplies (the module identifier, a
// register form's class name, an "EMAIL_SENHA_" identifier).
struct TItemConfiguracao {
    TDonoConfiguracao dono;
    QString identificador;
    QString parametro;
    QString padrao;  // what a reader takes when the row is absent or empty
};

namespace CatalogoConfiguracoes {

inline const QString MAQUINA_SISTEMA = QStringLiteral("#CONFIG_SISTEMA#");
inline const QString MAQUINA_INTERNET = QStringLiteral("#CONFIG_INTERNET#");
inline const QString MAQUINA_EMAIL_SENHA = QStringLiteral("#@CONFIG_SISTEMA");
inline const QString PREFIXO_USUARIO = QStringLiteral("UCIDUSER=");
inline const QString PREFIXO_EMAIL_SENHA = QStringLiteral("EMAIL_SENHA_");
inline const QString NAO_UTILIZADO = QStringLiteral("<Não Utilizado>");

// MAQUINA of a row: the workstation's key, "UCIDUSER=" + p_IdUsuario, or the
// fixed owner texts.
QString Maquina(TDonoConfiguracao p_Dono, int p_IdUsuario = 0);

// Printers of the workstation: one row per printout kind.
inline const QString IDENT_IMPRESSORA = QStringLiteral("IMPRESSORA");
struct TTipoImpressora {
    QString parametro;  // PARAMETRO of the row
    QString rotulo;     // label beside its choice on the printers page
};
// The eleven kinds in the order of the printers page.
const std::vector<TTipoImpressora>& TiposImpressora();
// The row of one kind (its default: the workstation's default printer,
// which only the printer loader knows; empty here).
TItemConfiguracao Impressora(const QString& p_Tipo);

extern const TItemConfiguracao MARGEM_ESQ_CAIXA;
extern const TItemConfiguracao MENSAGEM_RODAPE;
extern const TItemConfiguracao NOME_SCANNER;
extern const TItemConfiguracao SETUP_SCANNER;
extern const TItemConfiguracao ACESSO_SERVIDOR;
extern const TItemConfiguracao NOME_SERVIDOR;
extern const TItemConfiguracao IP_SERVIDOR;
extern const TItemConfiguracao COR_BOTOES;
extern const TItemConfiguracao ABA_INICIAL;     // identifier: the module identifier
extern const TItemConfiguracao JANELA_INICIAL;  // identifier: the module identifier
extern const TItemConfiguracao ACAO_FORMULARIO;
extern const TItemConfiguracao BUSCA_FONETICA;  // default: the office parameter's value
extern const TItemConfiguracao CAMPO_INICIAL;   // identifier: the register form's class name
extern const TItemConfiguracao EMAIL_SENHA_INCLUSAO;   // identifier: "EMAIL_SENHA_..."
extern const TItemConfiguracao EMAIL_SENHA_ALTERACAO;  // identifier: "EMAIL_SENHA_..."
extern const TItemConfiguracao EMAIL_SENHA_ESQUECEU;   // identifier: "EMAIL_SENHA_..."
extern const TItemConfiguracao PROXY_SERVIDOR;
extern const TItemConfiguracao PROXY_PORTA;
extern const TItemConfiguracao PROXY_USUARIO;
extern const TItemConfiguracao PROXY_SENHA;  // kept scrambled
extern const TItemConfiguracao SITE_IBGE;    // where the office uploads the IBGE statistics
// The SIRC web service ("#CONFIG_SISTEMA#", "SIRC"): its whole address and
// namespace (no built-in value: the operator's), the connection and total
// time limits in seconds, and the credentials of a validation.
extern const TItemConfiguracao SIRC_ENDERECO;
extern const TItemConfiguracao SIRC_NAMESPACE;
extern const TItemConfiguracao SIRC_TEMPO_CONEXAO;
extern const TItemConfiguracao SIRC_TEMPO_LIMITE;
extern const TItemConfiguracao SIRC_USUARIO_VALIDACAO;
extern const TItemConfiguracao SIRC_SENHA_VALIDACAO;  // kept scrambled
// The login pair that stands for the validation credentials when typed in
// the export's credentials dialog (the password kept scrambled; the default
// is the clear text while no row is stored), and the public site of SIRC.
extern const TItemConfiguracao SIRC_CPF_TESTE;
extern const TItemConfiguracao SIRC_SENHA_TESTE;
extern const TItemConfiguracao SIRC_SITE;

// Every entry above, the printers first.
std::vector<TItemConfiguracao> Todos();

// The stored value as the reader takes it: the default for an empty one.
QString ValorOuPadrao(const TItemConfiguracao& p_Item, const QString& p_Conteudo);

// One column of a PARAMETRO_SISTEMA row.
struct TItemParametro {
    int idParametro;
    QString coluna;
    QString padrao;  // as text; "" when the absent value is empty
};

extern const TItemParametro TRADUCAO_GRADE;         // 2, CAMPO_BLOB_ARQ
extern const TItemParametro MAXIMO_ABAS;            // 4, CAMPO_INT (3, also for 0)
extern const TItemParametro ACAO_FORMULARIO_PADRAO; // 4, CAMPO_VAR ("Abrir")
extern const TItemParametro LINK_CODIGO_IBGE;       // 7, CAMPO_VAR
extern const TItemParametro PASTA_MODELOS;          // 8, CAMPO_VAR
extern const TItemParametro LINK_CONSULTA_CPF;      // 9, CAMPO_VAR
extern const TItemParametro LINK_CONSULTA_CNPJ;     // 10, CAMPO_VAR
extern const TItemParametro FILTRO_IMPORTACAO_GED;  // 11, CAMPO_VAR ("*.pdf")

std::vector<TItemParametro> TodosParametros();

// The largest number of tabs of one form from CAMPO_INT of row 4: 3 when it
// is 0 or absent.
int MaximoAbas(int p_CampoInt);
// The user's button scheme as the login numbers it: "Colorido" 2, "Verde" 1,
// "Cinza" 0, anything else 3 ("Azul"); and the name of a number.
int EstiloBotoes(const QString& p_CorBotoes);
QString NomeEstiloBotoes(int p_Estilo);
// The office default action for an open form from CAMPO_VAR of row 4:
// "Perguntar" for "PERGUNTAR" in any letter case, else "Abrir".
QString AcaoFormularioPadrao(const QString& p_CampoVar);

}  // namespace CatalogoConfiguracoes
