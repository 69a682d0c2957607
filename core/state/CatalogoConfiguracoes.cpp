#include "core/state/CatalogoConfiguracoes.h"

#include "core/state/InfoConexao.h"

namespace CatalogoConfiguracoes {

using D = TDonoConfiguracao;

// p_IdUsuario matters only for Usuario. For Estacao the key is the MAC address, so TInfoConexao
// must hold it before station settings are looked up.
QString Maquina(TDonoConfiguracao p_Dono, int p_IdUsuario)
{
    switch (p_Dono) {
    case D::Estacao: return TInfoConexao::EnderecoMAC;
    case D::Usuario: return PREFIXO_USUARIO + QString::number(p_IdUsuario);
    case D::Sistema: return MAQUINA_SISTEMA;
    case D::Internet: return MAQUINA_INTERNET;
    case D::EmailSenha: return MAQUINA_EMAIL_SENHA;
    }
    // Reached only by a value outside the enum's cases above; with no default in the switch, a
    // compiler can warn when an owner is added and not handled.
    return QString();
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The parametro of each entry becomes part of a setting's key, so changing one would no longer
// find the printer stored under the old name.
const std::vector<TTipoImpressora>& TiposImpressora()
{
    static const std::vector<TTipoImpressora> tipos = {
        {QStringLiteral("Termo"), QStringLiteral(" Termo")},
        {QStringLiteral("Certidão"), QStringLiteral(" Certidão")},
        {QStringLiteral("Relatórios"), QStringLiteral(" Relatórios\\Impressos")},
        {QStringLiteral("Reconhecimento"), QStringLiteral(" Etiq. Reconhecimento")},
        {QStringLiteral("Autenticação"), QStringLiteral(" Etiq. Autenticação")},
        {QStringLiteral("Assinatura"), QStringLiteral(" Cartão Assinatura")},
        {QStringLiteral("Caixa"), QStringLiteral(" Caixa")},
        {QStringLiteral("Senha"), QStringLiteral(" Senha Atendimento")},
        {QStringLiteral("RTDPJ"), QStringLiteral(" Etiq. Certidão")},
        {QStringLiteral("Apostilamento"), QStringLiteral(" Etiq. Apostilamento")},
        {QStringLiteral("TermoComp"), QStringLiteral(" Etiq. Termo Comparec.")},
    };
    return tipos;
}

// Printer items share owner and identifier, so only p_Tipo tells them apart; two types with the
// same text would share one stored printer.
TItemConfiguracao Impressora(const QString& p_Tipo)
{
    return {D::Estacao, IDENT_IMPRESSORA, p_Tipo, QString()};
}

// Uses the printers' identifier, so its parameter name must differ from every printer type's.
// These constants are built at program start, in no fixed order relative to other source files, so
// static initialisers elsewhere must not read them.
const TItemConfiguracao MARGEM_ESQ_CAIXA{D::Estacao, IDENT_IMPRESSORA, QStringLiteral("MARGEM_ESQ_CAIXA"),
                                         QStringLiteral("0")};
const TItemConfiguracao MENSAGEM_RODAPE{D::Sistema, QStringLiteral("MENSAGEM"), QStringLiteral("RODAPÉ"), QString()};
const TItemConfiguracao NOME_SCANNER{D::Estacao, QStringLiteral("SCANNER"), QStringLiteral("NOME_SCANNER"), QString()};
const TItemConfiguracao SETUP_SCANNER{D::Estacao, QStringLiteral("SCANNER"), QStringLiteral("SETUP"),
                                      QStringLiteral("0")};
// Kept per workstation, while the server's name and IP below belong to the whole system: each
// station has its own access mode for one common server.
const TItemConfiguracao ACESSO_SERVIDOR{D::Estacao, QStringLiteral("SERVIDOR"), QStringLiteral("ACESSO"),
                                        QStringLiteral("NOME")};
const TItemConfiguracao NOME_SERVIDOR{D::Sistema, QStringLiteral("SERVIDOR"), QStringLiteral("NOME"), QString()};
const TItemConfiguracao IP_SERVIDOR{D::Sistema, QStringLiteral("SERVIDOR"), QStringLiteral("IP"), QString()};
// The default agrees with EstiloBotoes, which also gives the "Azul" style for a text it does not
// know.
const TItemConfiguracao COR_BOTOES{D::Usuario, QStringLiteral("APARENCIA"), QStringLiteral("COR_BOTOES"),
                                   QStringLiteral("Azul")};
const TItemConfiguracao ABA_INICIAL{D::Usuario, QString(), QStringLiteral("ABA_INICIAL"), QString()};
const TItemConfiguracao JANELA_INICIAL{D::Usuario, QString(), QStringLiteral("JANELA_INICIAL"), QString()};
const TItemConfiguracao ACAO_FORMULARIO{D::Usuario, QStringLiteral("FORMULÁRIO"), QStringLiteral("AÇÃO"),
                                        QStringLiteral("Abrir")};
const TItemConfiguracao BUSCA_FONETICA{D::Usuario, QStringLiteral("PREFERENCIA"), QStringLiteral("BUSCA_FONETICA"),
                                       QString()};
const TItemConfiguracao CAMPO_INICIAL{D::Usuario, QString(), QStringLiteral("CAMPO_INICIAL"), QString()};
// With nothing stored, the inclusion and forgotten-password items read "S" and the alteration item
// "N".
const TItemConfiguracao EMAIL_SENHA_INCLUSAO{D::EmailSenha, QString(), QStringLiteral("INCLUSAO"), QStringLiteral("S")};
const TItemConfiguracao EMAIL_SENHA_ALTERACAO{D::EmailSenha, QString(), QStringLiteral("ALTERACAO"),
                                              QStringLiteral("N")};
const TItemConfiguracao EMAIL_SENHA_ESQUECEU{D::EmailSenha, QString(), QStringLiteral("ESQUECEU"), QStringLiteral("S")};
const TItemConfiguracao PROXY_SERVIDOR{D::Internet, QStringLiteral("PROXY"), QStringLiteral("SERVIDOR"), QString()};
// Numeric defaults are held as text like the others, so whoever reads such an item converts it.
const TItemConfiguracao PROXY_PORTA{D::Internet, QStringLiteral("PROXY"), QStringLiteral("PORTA"), QStringLiteral("0")};
const TItemConfiguracao PROXY_USUARIO{D::Internet, QStringLiteral("PROXY"), QStringLiteral("USUARIO"), QString()};
const TItemConfiguracao PROXY_SENHA{D::Internet, QStringLiteral("PROXY"), QStringLiteral("SENHA"), QString()};
const TItemConfiguracao SITE_IBGE{D::Sistema, QStringLiteral("IBGE"), QStringLiteral("SITE"),
                                  QStringLiteral("https://www.ibge.gov.br/")};
const TItemConfiguracao SIRC_ENDERECO{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("ENDERECO"), QString()};
const TItemConfiguracao SIRC_NAMESPACE{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("NAMESPACE"), QString()};
const TItemConfiguracao SIRC_TEMPO_CONEXAO{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("TEMPO_CONEXAO"),
                                           QStringLiteral("30")};
const TItemConfiguracao SIRC_TEMPO_LIMITE{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("TEMPO_LIMITE"),
                                          QStringLiteral("300")};
const TItemConfiguracao SIRC_USUARIO_VALIDACAO{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("USUARIO_VALIDACAO"),
                                               QStringLiteral("907185")};
const TItemConfiguracao SIRC_SENHA_VALIDACAO{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("SENHA_VALIDACAO"),
                                             QString()};
const TItemConfiguracao SIRC_CPF_TESTE{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("CPF_TESTE"),
                                       QStringLiteral("58406172849")};
const TItemConfiguracao SIRC_SENHA_TESTE{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("SENHA_TESTE"),
                                         QStringLiteral("gimbrosa")};
const TItemConfiguracao SIRC_SITE{D::Sistema, QStringLiteral("SIRC"), QStringLiteral("SITE"),
                                  QStringLiteral("https://sirc.dataprev.gov.br/")};

std::vector<TItemConfiguracao> Todos()
{
    std::vector<TItemConfiguracao> todos;
    // Taken from TiposImpressora, so a new printer type enters the catalogue with no change here.
    for (const TTipoImpressora& t : TiposImpressora())
        todos.push_back(Impressora(t.parametro));
    // The list holds pointers, so each constant is copied just once, into the result. One left out
    // still works where it is named directly, but a caller that walks the catalogue will not see
    // it.
    for (const TItemConfiguracao* i :
         {&MARGEM_ESQ_CAIXA, &MENSAGEM_RODAPE, &NOME_SCANNER, &SETUP_SCANNER, &ACESSO_SERVIDOR, &NOME_SERVIDOR,
          &IP_SERVIDOR, &COR_BOTOES, &ABA_INICIAL, &JANELA_INICIAL, &ACAO_FORMULARIO, &BUSCA_FONETICA, &CAMPO_INICIAL,
          &EMAIL_SENHA_INCLUSAO, &EMAIL_SENHA_ALTERACAO, &EMAIL_SENHA_ESQUECEU, &PROXY_SERVIDOR, &PROXY_PORTA,
          &PROXY_USUARIO, &PROXY_SENHA, &SITE_IBGE, &SIRC_ENDERECO, &SIRC_NAMESPACE, &SIRC_TEMPO_CONEXAO,
          &SIRC_TEMPO_LIMITE, &SIRC_USUARIO_VALIDACAO, &SIRC_SENHA_VALIDACAO, &SIRC_CPF_TESTE, &SIRC_SENHA_TESTE,
          &SIRC_SITE})
        todos.push_back(*i);
    return todos;
}

// For MARGEM_ESQ_CAIXA an empty content gives "0" and "5" stays "5". A single blank is not empty
// and is returned as it is.
QString ValorOuPadrao(const TItemConfiguracao& p_Item, const QString& p_Conteudo)
{
    return p_Conteudo.isEmpty() ? p_Item.padrao : p_Conteudo;
}

const TItemParametro TRADUCAO_GRADE{2, QStringLiteral("CAMPO_BLOB_ARQ"), QString()};
// Shares number 4 with ACAO_FORMULARIO_PADRAO but lives in another column, so the number alone
// does not identify a parameter.
const TItemParametro MAXIMO_ABAS{4, QStringLiteral("CAMPO_INT"), QStringLiteral("3")};
const TItemParametro ACAO_FORMULARIO_PADRAO{4, QStringLiteral("CAMPO_VAR"), QStringLiteral("Abrir")};
const TItemParametro LINK_CODIGO_IBGE{7, QStringLiteral("CAMPO_VAR"), QString()};
const TItemParametro PASTA_MODELOS{8, QStringLiteral("CAMPO_VAR"), QString()};
const TItemParametro LINK_CONSULTA_CPF{9, QStringLiteral("CAMPO_VAR"), QString()};
const TItemParametro LINK_CONSULTA_CNPJ{10, QStringLiteral("CAMPO_VAR"), QString()};
const TItemParametro FILTRO_IMPORTACAO_GED{11, QStringLiteral("CAMPO_VAR"), QStringLiteral("*.pdf")};

// Returns copies in a fixed order; changing them does not touch the constants.
std::vector<TItemParametro> TodosParametros()
{
    return {TRADUCAO_GRADE,    MAXIMO_ABAS,       ACAO_FORMULARIO_PADRAO, LINK_CODIGO_IBGE,
            PASTA_MODELOS,     LINK_CONSULTA_CPF, LINK_CONSULTA_CNPJ,     FILTRO_IMPORTACAO_GED};
}

// Zero and negative numbers count as not set: 0 gives 3, the default of MAXIMO_ABAS, and 5 stays
// 5.
int MaximoAbas(int p_CampoInt)
{
    return p_CampoInt > 0 ? p_CampoInt : MAXIMO_ABAS.padrao.toInt();
}

// The comparison is exact, so "Azul", an empty text and even "verde" in small letters all give 3.
int EstiloBotoes(const QString& p_CorBotoes)
{
    if (p_CorBotoes == QLatin1String("Colorido"))
        return 2;
    if (p_CorBotoes == QLatin1String("Verde"))
        return 1;
    return p_CorBotoes == QLatin1String("Cinza") ? 0 : 3;
}

// The reverse of EstiloBotoes for 0 to 3; any other number is "Azul", matching the fallback there.
QString NomeEstiloBotoes(int p_Estilo)
{
    switch (p_Estilo) {
    case 2: return QStringLiteral("Colorido");
    case 1: return QStringLiteral("Verde");
    case 0: return QStringLiteral("Cinza");
    default: return QStringLiteral("Azul");
    }
}

// Brings the stored text to one of two spellings: " PERGUNTAR " or "perguntar" gives "Perguntar",
// and everything else, an empty text included, gives "Abrir".
QString AcaoFormularioPadrao(const QString& p_CampoVar)
{
    return p_CampoVar.trimmed().compare(QLatin1String("PERGUNTAR"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("Perguntar")
               : ACAO_FORMULARIO_PADRAO.padrao;
}

}  // namespace CatalogoConfiguracoes
