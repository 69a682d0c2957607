/*
 * Lists a month's deaths as one card per entry, addressed to an institution chosen from a list or
 * typed by hand. The constructor lays out the card and wires the institution and month combos to
 * InstituicaoOuMesMudou, which keeps the name field and the grouping box in step with the choice.
 * CarregaConsultaRelatorio checks the institution, opens the query and then sets title, subtitle
 * and grouping for that run. The institution does not filter the rows: it changes the title and
 * the suggested grouping, while the period alone limits the list.
 */
#include "documents/relatorios/FrmRelOutrasInstituicoes.h"

#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"

#include <QFormLayout>
#include <QScrollArea>

TfrmFRPreviewRelOutrasInstituicoes::TfrmFRPreviewRelOutrasInstituicoes(QWidget* p_Pai)
    : TFrmRel_ListaMensal(QStringLiteral(" Mês"), p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewRelOutrasInstituicoes"));
    setWindowTitle(QStringLiteral("Relatório Outras Instituições"));
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_ComboSelecao_Instituicao = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Instituicao->setObjectName(QStringLiteral("QZ_ComboSelecao_Instituicao"));
    QZ_ComboSelecao_Instituicao->DefineValues(
        {QStringLiteral("Z | < Selecione >"), QStringLiteral("A | Exatoria"), QStringLiteral("B | MS-PREV"),
         QStringLiteral("C | Polícia Civil"), QStringLiteral("D | SAST"), QStringLiteral("E | SUPAS"),
         QStringLiteral("F | 18º Brigada de Infantaria"), QStringLiteral("G | Receita Federal"),
         QStringLiteral("H | Secretaria de Segurança Pública"), QStringLiteral("I | Outra(Definir Nome)")});
    QZ_TextEdit_Instituicao = new TQZ_TextEdit(fundo);
    QZ_TextEdit_Instituicao->setObjectName(QStringLiteral("QZ_TextEdit_Instituicao"));
    QZ_CheckBox_AgruparEstado = new TQZ_CheckBox(fundo);
    QZ_CheckBox_AgruparEstado->setObjectName(QStringLiteral("QZ_CheckBox_AgruparEstado"));
    QZ_CheckBox_AgruparEstado->setText(QStringLiteral(" Agrupar por Estado emissor do RG"));
    m_Parametros->addRow(QStringLiteral(" Selecione a Instituição"), QZ_ComboSelecao_Instituicao);
    m_Parametros->addRow(QStringLiteral(" Instituição"), QZ_TextEdit_Instituicao);
    m_Parametros->addRow(QZ_CheckBox_AgruparEstado);
    connect(QZ_ComboSelecao_Instituicao, &QComboBox::currentIndexChanged, this, [this] { InstituicaoOuMesMudou(); });
    // A new month goes through the same reset as a new institution, so it also clears a typed name
    // and puts the grouping box back to its default.
    connect(QZ_ComboSelecao_Mes, &QComboBox::currentIndexChanged, this, [this] { InstituicaoOuMesMudou(); });

    TDefinicaoRelatorio& d = Report.definicao;
    d.rodape = TDefinicaoRelatorio::TRodape::SoPagina;
    // Labels carry accents and go through fromUtf8; field names are plain ASCII and must match the
    // column names or aliases of the query.
    auto c = [](const char* r, const char* f, int l = 1) { return TCampoFicha{QString::fromUtf8(r), QLatin1String(f), l}; };
    d.ficha = TFichaRelatorio{{{c("Nome:", "NOME")},
                               {c("Filiação:", "FILIACAO")},
                               {c("Data Nasc.:", "DATANASC"), c("Data Óbito:", "DATAOBITO"), c("Data Registro:", "DATAREGISTRO")},
                               {c("Livro:", "LIVROOBITO"), c("Folha:", "FOLHAOBITO"), c("Termo:", "ORDEMOBITO"),
                                c("Idade:", "IDADE_UNIDADE")},
                               {c("Estado Civil:", "ESTADOCIVILFALECIDO"), c("Deixou Filhos:", "DEIXOUFILHOS"),
                                c("Matrícula:", "MATRICULA", 2)},
                               {c("CPF:", "CPF"), c("RG:", "RG_COMPLETO"), c("Título de Eleitor:", "TITULOELEITORAL")},
                               {c("Natural de:", "CIDADE", 2), c("UF:", "ESTADO")}}};
    // Needs d.ficha to be filled already, since it is dereferenced here.
    CausaDaMorteNoFim(*d.ficha);
}

void TfrmFRPreviewRelOutrasInstituicoes::Registra()
{
    RegistraClasseFormulario<TfrmFRPreviewRelOutrasInstituicoes>(QStringLiteral("TfrmFRPreviewRelOutrasInstituicoes"));
}

void TfrmFRPreviewRelOutrasInstituicoes::FormCreate(QObject* Sender)
{
    TFrmRel_ListaMensal::FormCreate(Sender);
    // A general title, set after the base class has run; each load that passes its checks replaces
    // it with one naming the institution.
    Report.definicao.titulo = QStringLiteral("RELATÓRIO MENSAL - OUTRAS INSTITUIÇÕES");
}

void TfrmFRPreviewRelOutrasInstituicoes::FormShow(QObject* Sender)
{
    QZ_ComboSelecao_Instituicao->SetTexto(QStringLiteral("Z"), 0);
    // Called directly because currentIndexChanged is not emitted when the combo already stands on
    // Z, and the name field and box must start out matching it.
    InstituicaoOuMesMudou();
    TFrmRel_ListaMensal::FormShow(Sender);
}

void TfrmFRPreviewRelOutrasInstituicoes::InstituicaoOuMesMudou()
{
    const QString sigla = QZ_ComboSelecao_Instituicao->GetSigla();
    QZ_TextEdit_Instituicao->clear();
    QZ_TextEdit_Instituicao->setEnabled(sigla == QLatin1String("I"));
    QZ_CheckBox_AgruparEstado->setChecked(sigla == QLatin1String("G") || sigla == QLatin1String("H"));
}

bool TfrmFRPreviewRelOutrasInstituicoes::CarregaConsultaRelatorio()
{
    const QString sigla = QZ_ComboSelecao_Instituicao->GetSigla();
    // Refuses both the Z placeholder and a combo without a code, and puts the focus where the user
    // has to act.
    if (sigla.isEmpty() || sigla == QLatin1String("Z")) {
        ExibeMensagem(0, QStringLiteral("Selecione a Instituição"), MSG_INFORMACAO);
        QZ_ComboSelecao_Instituicao->setFocus();
        return false;
    }
    // Trimmed first, so a name made only of spaces counts as missing.
    const QString nome = QZ_TextEdit_Instituicao->text().trimmed();
    if (sigla == QLatin1String("I") && nome.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o nome da Instituição"), MSG_INFORMACAO);
        QZ_TextEdit_Instituicao->setFocus();
        return false;
    }
    // Taken from the box and not from the institution, so a change made by hand decides the
    // grouping.
    const bool porEstado = QZ_CheckBox_AgruparEstado->isChecked();
    // COALESCE keeps one missing parent from turning the whole FILIACAO null: no father and mother
    // ANA still gives ANA after the joining word. SEM_GRUPO is 1 on every row, which lets the
    // ungrouped list use the same grouping code as a single group. The sort starts with the group
    // field in both cases, so the rows of a group stay together.
    AbreConsulta(QStringLiteral("SELECT NOME, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, DATAOBITO, NOMEPAI, "
                                "NOMEMAE, IDADE, UDVIDA, ESTADOCIVILFALECIDO, DEIXOUFILHOS, DEIXOUBENS, CONJUGE, CPF, "
                                "RG_NUMERO, RG_ORGAOEMISSOR, RG_UF, RG_COMPLETO, SEXO, TITULOELEITORAL, DATANASC, CIDADE, "
                                "ESTADO, CAUSAMORTE, MATRICULA, DATAREGISTRO, 1 AS SEM_GRUPO, "
                                "TRIM(COALESCE(NOMEPAI, '')) || ' e ' || TRIM(COALESCE(NOMEMAE, '')) AS FILIACAO, "
                                "TRIM(COALESCE(IDADE, '')) || ' ' || UDVIDA AS IDADE_UNIDADE "
                                "FROM SP_REL_OUTRASINSTITUICOES(%1)%2")
                     .arg(PeriodoSQL(QStringLiteral(", ")),
                          porEstado ? QLatin1String(" ORDER BY RG_UF, RG_ORGAOEMISSOR, NOME")
                                    : QLatin1String(" ORDER BY SEM_GRUPO, NOME")));
    // Works on the fetched rows, so it has to follow AbreConsulta.
    AgrupaMatricula(ClientDataSet);
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("RELATÓRIO MENSAL - ") + (sigla == QLatin1String("I") ? nome : QZ_ComboSelecao_Instituicao->currentText());
    d.subtitulo = QStringLiteral("Relação de Óbitos Registrados no Mês de: ") + MmMesAno();
    // Each group starts a page: one per RG state, or one for the whole list.
    d.grupo = TGrupoRelatorio{.campo = porEstado ? QStringLiteral("RG_UF") : QStringLiteral("SEM_GRUPO"),
                              .titulo = QStringLiteral("Estado emissor do RG: "),
                              .quebraPagina = true,
                              .rodapeTotal = false,
                              .cabecalho = porEstado,
                              .repeteCabecalho = porEstado};
    // Returns true for a month without deaths as well; false is kept for a missing institution or
    // name.
    return true;
}
