/*
 * Keeps the inputs and results of the last CPF query over a captcha session, and opens the dialog
 * that fills them. The session serves both GetCaptcha and Consulta, in that order, so that the
 * code is sent with the cookies of its image. The CPF and birth date stay in the client and
 * prefill the next dialog.
 */
#include "registers/receita/ConsultaCPF_ACBr.h"

#include "core/state/InfoConexao.h"
#include "core/widgets/JanelaModal.h"
#include "registers/receita/FrmConsultaCPF_ACBr.h"

TClienteConsultaCPF::TClienteConsultaCPF()
    : m_Sessao(PaginasReceita::CPF())
{
}

bool TClienteConsultaCPF::GetCaptcha(QByteArray& p_Imagem)
{
    m_Sessao.URL = URL;
    const bool ok = m_Sessao.ObtemCaptcha(p_Imagem);
    Erro = m_Sessao.Erro;
    return ok;
}

bool TClienteConsultaCPF::Consulta(const QString& p_CPF, const QString& p_DataNascimento, const QString& p_Captcha)
{
    CPF = p_CPF;
    DataNascimento = p_DataNascimento;
    // Cleared before the request, so a failed query cannot leave earlier results marked as
    // captured.
    Capturado = false;
    m_Sessao.URL = URL;
    Sucesso = m_Sessao.Consulta(p_CPF, p_DataNascimento, p_Captcha);
    Erro = m_Sessao.Erro;
    Nome = m_Sessao.Resultado(QStringLiteral("Nome"));
    Situacao = m_Sessao.Resultado(QStringLiteral("Situacao"));
    CodCtrlControle = m_Sessao.Resultado(QStringLiteral("CodCtrlControle"));
    DigitoVerificador = m_Sessao.Resultado(QStringLiteral("DigitoVerificador"));
    EmissaoComprovante = m_Sessao.Resultado(QStringLiteral("EmissaoComprovante"));
    return Sucesso;
}

TConsultaCPF_ACBr::TConsultaCPF_ACBr()
    : ACBrConsultaCPF(std::make_unique<TClienteConsultaCPF>())
{
}

TConsultaCPF_ACBr::~TConsultaCPF_ACBr() = default;

bool TConsultaCPF_ACBr::ConsultaFichaCPF_ACBr()
{
    TFrmConsultaCPF_ACBr janela;
    ACBrConsultaCPF->URL = TInfoConexao::LinkConsultaCPF;
    // The two input setters below write through this pointer; without it they would fill a client
    // private to the dialog.
    janela.ACBrConsultaCPF = ACBrConsultaCPF.get();
    janela.DefineLinkSite(TInfoConexao::LinkConsultaCPF);
    janela.DefineCPF(ACBrConsultaCPF->CPF);
    janela.DefineDataNascimento(ACBrConsultaCPF->DataNascimento);
    ExibeModal(janela);
    return true;
}
