/*
 * Wraps the session of the CNPJ page in a client whose fields keep the last query, and opens the
 * dialog that works on that client. GetCaptcha has to run before Consulta on the same client,
 * since the typed code belongs to the image that session fetched. The component owns the client,
 * so the results remain readable once the dialog is gone.
 */
#include "registers/receita/ConsultaCNPJ_ACBr.h"

#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/JanelaModal.h"
#include "registers/receita/FrmConsultaCNPJ_ACBr.h"

// The session holds the page description by reference, so PaginasReceita::CNPJ() has to give an
// object that outlives this client.
TClienteConsultaCNPJ::TClienteConsultaCNPJ()
    : m_Sessao(PaginasReceita::CNPJ())
{
}

bool TClienteConsultaCNPJ::GetCaptcha(QByteArray& p_Imagem)
{
    m_Sessao.URL = URL;
    const bool ok = m_Sessao.ObtemCaptcha(p_Imagem);
    Erro = m_Sessao.Erro;
    return ok;
}

bool TClienteConsultaCNPJ::Consulta(const QString& p_CNPJ, const QString& p_Captcha, bool p_RemoverEspacosDuplos)
{
    CNPJ = p_CNPJ;
    RemoverEspacosDuplos = p_RemoverEspacosDuplos;
    Capturado = false;
    m_Sessao.URL = URL;
    Sucesso = m_Sessao.Consulta(p_CNPJ, QString(), p_Captcha);
    Erro = m_Sessao.Erro;
    // A name missing from the results reads as an empty text, since Resultado looks it up with
    // QHash::value.
    const auto valor = [&](const char* p_Nome) {
        const QString v = m_Sessao.Resultado(QLatin1String(p_Nome));
        return RemoverEspacosDuplos ? RemoveEspacosDuplos(v) : v;
    };
    EmpresaTipo = valor("EmpresaTipo");
    RazaoSocial = valor("RazaoSocial");
    Abertura = valor("Abertura");
    Fantasia = valor("Fantasia");
    Endereco = valor("Endereco");
    Numero = valor("Numero");
    Complemento = valor("Complemento");
    Bairro = valor("Bairro");
    Cidade = valor("Cidade");
    UF = valor("UF");
    CEP = valor("CEP");
    Situacao = valor("Situacao");
    DataSituacao = valor("DataSituacao");
    CNAE1 = valor("CNAE1");
    NaturezaJuridica = valor("NaturezaJuridica");
    EndEletronico = valor("EndEletronico");
    Telefone = valor("Telefone");
    const QString secundarias = valor("CNAE2");
    // Splitting an empty text would give a list with one blank entry instead of an empty list.
    CNAE2 = secundarias.isEmpty() ? QStringList() : secundarias.split(QLatin1Char('\n'));
    return Sucesso;
}

TConsultaCNPJ_ACBr::TConsultaCNPJ_ACBr()
    : ACBrConsultaCNPJ(std::make_unique<TClienteConsultaCNPJ>())
{
}

TConsultaCNPJ_ACBr::~TConsultaCNPJ_ACBr() = default;

bool TConsultaCNPJ_ACBr::ConsultaFichaCNPJ_ACBr()
{
    TFrmConsultaCNPJ_ACBr janela;
    ACBrConsultaCNPJ->URL = TInfoConexao::LinkConsultaCNPJ;
    // Set before DefineCNPJ, which goes through Cliente() and would make the dialog create a
    // client of its own.
    janela.ACBrConsultaCNPJ = ACBrConsultaCNPJ.get();
    janela.DefineLinkSite(TInfoConexao::LinkConsultaCNPJ);
    janela.DefineCNPJ(ACBrConsultaCNPJ->CNPJ);
    ExibeModal(janela);
    return true;
}
