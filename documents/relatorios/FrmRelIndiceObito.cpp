/*
 * Lists the deaths of one book and one locality, or its stillbirths when the box is ticked. The
 * base form supplies the fields and checks; the box decides both the filter of the query and the
 * book letter in the subtitle, so the two agree.
 */
#include "documents/relatorios/FrmRelIndiceObito.h"

#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QFormLayout>
#include <QScrollArea>

TFrmRel_IndiceObito::TFrmRel_IndiceObito(QWidget* p_Pai)
    : TFrmRel_IndiceLivro(QStringLiteral(" Livro Nº  *"),
                          {QStringLiteral(" Nome Mãe"), QStringLiteral(" Nome Falecido"),
                           QStringLiteral(" Folha do Livro"), QStringLiteral(" Data Registro"),
                           QStringLiteral(" Data Óbito")},
                          p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_IndiceObito"));
    setWindowTitle(QStringLiteral("Relatório - Índice de Óbito"));
    QZ_CheckBox_Natimorto = new TQZ_CheckBox(ScrlBxFundoTela->widget());
    QZ_CheckBox_Natimorto->setObjectName(QStringLiteral("QZ_CheckBox_Natimorto"));
    QZ_CheckBox_Natimorto->setText(QStringLiteral("Natimorto"));
    // Row 0 is the book and row 1 the locality, so the box lands above the order choice. The
    // position counts on the base having added the locality row.
    m_Parametros->insertRow(2, QZ_CheckBox_Natimorto);
    Report.definicao.titulo = QStringLiteral("Índice de Óbitos");
    Report.definicao.sombreamentoAlternado = false;
    Report.definicao.colunas = {{QStringLiteral("NOME"), QStringLiteral("Nome do Falecido"), 5},
                                {QStringLiteral("FOLHAOBITO"), QStringLiteral("Fl"), 1, Qt::AlignHCenter},
                                {QStringLiteral("ORDEMOBITO"), QStringLiteral("Termo"), 1, Qt::AlignHCenter},
                                {QStringLiteral("DATAREGISTRO"), QStringLiteral("Registro"), 2, Qt::AlignHCenter},
                                {QStringLiteral("DATAOBITO"), QStringLiteral("Dt.Óbito"), 2, Qt::AlignHCenter},
                                {QStringLiteral("NOMEMAE"), QStringLiteral("Nome da Mãe"), 5}};
}

void TFrmRel_IndiceObito::Registra()
{
    RegistraClasseFormulario<TFrmRel_IndiceObito>(QStringLiteral("TFrmRel_IndiceObito"));
}

bool TFrmRel_IndiceObito::CarregaConsultaRelatorio()
{
    if (!ValidaLivroELocalidade())
        return false;
    // Indexed by the radio button's position, so it must follow the labels given to the base. The
    // first, and therefore the preset one, is the mother's name, not the name of the deceased.
    static const char* const ordens[] = {"ORDER BY NOMEMAE", "ORDER BY NOME", "ORDER BY FOLHAOBITO",
                                         "ORDER BY DATAREGISTRO", "ORDER BY DATAOBITO"};
    // Read once, so that filter and subtitle use the same state. The filter text carries its own
    // spaces because the markers %2%3%4 touch: locality 5 with the box ticked gives "CODLOCALIDADE
    // = 5 AND NATIMORTO = 'S' ORDER BY NOME".
    const bool natimorto = QZ_CheckBox_Natimorto->isChecked();
    AbreConsulta(QStringLiteral("SELECT NOME, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, NOMEMAE, NOMEPAI, DATAREGISTRO, "
                                "FRENTEVERSO, DATAOBITO FROM OBITO WHERE LIVROOBITO = %1 AND CODLOCALIDADE = %2%3%4")
                    .arg(QZ_ValidadorNum_Livro->GetValueAsInteger())
                    .arg(LocalidadeChave(),
                         natimorto ? QLatin1String(" AND NATIMORTO = 'S' ") : QLatin1String(" AND NATIMORTO = 'N' "),
                         QLatin1String(ordens[OrdemEscolhida()])));
    // Book 3 is headed "C-Aux 3" for stillbirths and "C 3" otherwise, followed by the locality.
    Report.definicao.subtitulo = QStringLiteral("LIVRO Nº: %1 %2     %3")
                                     .arg(natimorto ? QStringLiteral("C-Aux") : QStringLiteral("C"),
                                          QZ_ValidadorNum_Livro->text().trimmed(), LocalidadeDescricao());
    return true;
}
