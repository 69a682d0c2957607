/*
 * Builds printable receipts out of a plain list of name and caption pairs. The shared constructor
 * turns that list into a one-row dataset and a card layout keyed by the same names, then points
 * the preview's data link at the dataset. Callers fill the row by name and can read it back as
 * text, while the two concrete receipts contribute just a title, a list and an object name. The
 * row exists from construction on, so memos may be filled at once and in whatever order.
 */
#include "shell/relatorios/FrmPreviewConsultaReceita.h"

#include "core/widgets/RegistroFormularios.h"

TfrmPreviewConsultaReceita::TfrmPreviewConsultaReceita(const QString& p_Titulo, const TMemos& p_Memos,
                                                       QWidget* p_Pai)
    : TfrmFRPreview(p_Pai)
{
    setWindowTitle(p_Titulo);
    std::vector<TDefinicaoCampo> campos;
    TFichaRelatorio ficha;
    // One pass feeds both structures: the memo's name becomes a dataset field and also the key by
    // which the card looks that field up, so the two stay in step. Seven pairs give seven fields
    // and seven card lines.
    for (const auto& [memo, rotulo] : p_Memos) {
        TDefinicaoCampo campo;
        campo.nome = memo;
        campos.push_back(campo);
        // Each memo gets a card line to itself, so its weight of 1 is the whole sum and the field
        // takes the full width. The empty last member means no function computes the value, and
        // the text comes from the dataset.
        ficha.linhas.push_back({TCampoFicha{rotulo, memo, 1, {}}});
    }
    // The order matters: the fields are defined before the dataset is created, and a row has to be
    // posted before DefineMemo has something to edit.
    m_Memos.DefineCampos(campos);
    m_Memos.CriaDataSet();
    m_Memos.Adiciona();
    m_Memos.Grava();
    ReportDataSet = &m_Memos;
    Report.definicao.titulo = p_Titulo;
    Report.definicao.sombreamentoAlternado = false;
    Report.definicao.ficha = std::move(ficha);
}

void TfrmPreviewConsultaReceita::DefineMemo(const QString& p_Memo, const QString& p_Texto)
{
    // Edits the one existing row rather than adding another, so a second call for the same memo
    // replaces its text.
    m_Memos.Edita();
    m_Memos.CampoPorNome(p_Memo).DefineValor(p_Texto);
    m_Memos.Grava();
}

QString TfrmPreviewConsultaReceita::Memo(const QString& p_Memo) const
{
    return m_Memos.CampoPorNome(p_Memo).ComoTexto();
}

QStringList TfrmPreviewConsultaReceita::Memos() const
{
    QStringList nomes;
    // The fields were defined in the order of the constructor's list, so the names come back in
    // print order.
    for (int i = 0; i < m_Memos.NumeroCampos(); ++i)
        nomes << m_Memos.Campo(i).Nome();
    return nomes;
}

TfrmPreviewConsultaCPF_ACBr::TfrmPreviewConsultaCPF_ACBr(QWidget* p_Pai)
    : TfrmPreviewConsultaReceita(QStringLiteral("Comprovante de Situação Cadastral no CPF"),
                                 {{QStringLiteral("MmCPF_Numero"), QStringLiteral("Nº do CPF:")},
                                  {QStringLiteral("MmCPF_Nome"), QStringLiteral("Nome:")},
                                  {QStringLiteral("MmCPF_Nascimento"), QStringLiteral("Data de Nascimento:")},
                                  {QStringLiteral("MmCPF_SituacaoCadastral"), QStringLiteral("Situação Cadastral:")},
                                  {QStringLiteral("MmCPF_DigitoVerificador"), QStringLiteral("Dígito Verificador:")},
                                  {QStringLiteral("MmCPF_DataHora"), QStringLiteral("Comprovante emitido às:")},
                                  {QStringLiteral("MmCPF_Controle"),
                                   QStringLiteral("Código de controle do comprovante:")}},
                                 p_Pai)
{
    setObjectName(QStringLiteral("frmPreviewConsultaCPF_ACBr"));
}

// Nineteen memos, seven of them for the address. DefineMemo matches these names as text at run
// time, so renaming one here also means changing the callers that fill it.
TfrmPreviewConsultaCNPJ_ACBr::TfrmPreviewConsultaCNPJ_ACBr(QWidget* p_Pai)
    : TfrmPreviewConsultaReceita(
          QStringLiteral("Comprovante de Inscrição e de Situação Cadastral"),
          {{QStringLiteral("MmCNPJ_Numero"), QStringLiteral("Número de Inscrição:")},
           {QStringLiteral("MmCNPJ_Tipo"), QStringLiteral("Tipo:")},
           {QStringLiteral("MmCNPJ_DataAbertura"), QStringLiteral("Data de Abertura:")},
           {QStringLiteral("MmCNPJ_NomeEmpresarial"), QStringLiteral("Nome Empresarial:")},
           {QStringLiteral("MmCNPJ_NomeFantasia"), QStringLiteral("Nome de Fantasia:")},
           {QStringLiteral("MmCNPJ_CNAE"), QStringLiteral("Atividade Econômica Principal:")},
           {QStringLiteral("MmCNPJ_NaturezaJuridica"), QStringLiteral("Natureza Jurídica:")},
           {QStringLiteral("MmCNPJ_LogradouroRua"), QStringLiteral("Logradouro:")},
           {QStringLiteral("MmCNPJ_LogradouroNumero"), QStringLiteral("Número:")},
           {QStringLiteral("MmCNPJ_LogradouroComplemento"), QStringLiteral("Complemento:")},
           {QStringLiteral("MmCNPJ_LogradouroCEP"), QStringLiteral("CEP:")},
           {QStringLiteral("MmCNPJ_LogradouroBairro"), QStringLiteral("Bairro/Distrito:")},
           {QStringLiteral("MmCNPJ_LogradouroMunicipio"), QStringLiteral("Município:")},
           {QStringLiteral("MmCNPJ_LogradouroUF"), QStringLiteral("UF:")},
           {QStringLiteral("MmCNPJ_Email"), QStringLiteral("Endereço Eletrônico:")},
           {QStringLiteral("MmCNPJ_Telefone"), QStringLiteral("Telefone:")},
           {QStringLiteral("MmCNPJ_SituacaoCadastral"), QStringLiteral("Situação Cadastral:")},
           {QStringLiteral("MmCNPJ_DataSituacao"), QStringLiteral("Data da Situação Cadastral:")},
           {QStringLiteral("MmCNPJ_DataHora"), QStringLiteral("Emitido às:")}},
          p_Pai)
{
    setObjectName(QStringLiteral("frmPreviewConsultaCNPJ_ACBr"));
}

void RegistraComprovantesReceita()
{
    RegistraClasseFormulario<TfrmPreviewConsultaCPF_ACBr>(QStringLiteral("TfrmPreviewConsultaCPF_ACBr"));
    RegistraClasseFormulario<TfrmPreviewConsultaCNPJ_ACBr>(QStringLiteral("TfrmPreviewConsultaCNPJ_ACBr"));
}
