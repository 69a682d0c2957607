/*
 * Opens the look-up window for a code edit and brings the chosen row back to it. The column titles
 * and the parts of the query are handed to a TFrmConsulta as named text items before it runs
 * modally, and the form's Tag carries the state both ways: 2 going in for a code that was not
 * retyped, 1 coming out for a choice. A choice fills the edit and the description label; leaving
 * without one clears them only if the user had changed the code.
 */
#include "shell/forms/ExecutaConsultaF7.h"

#include "core/base/ConsultaF7.h"
#include "core/widgets/Janelas.h"
#include "core/base/Mascaras.h"
#include "core/widgets/RegistroFormularios.h"
#include "core/base/Texto.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ListasNomeadas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

// Blanks are trimmed after a comma but not before the first title. "A,,B" keeps an empty second
// title, so later ones hold their column number, while a comma at the end adds none.
QStringList Titulos(const QString& p_Titulos)
{
    QStringList titulos;
    QString resto = p_Titulos;
    while (!resto.isEmpty()) {
        const qsizetype virgula = resto.indexOf(QLatin1Char(','));
        titulos << (virgula < 0 ? resto : resto.left(virgula));
        resto = virgula < 0 ? QString() : Apara(resto.mid(virgula + 1));
    }
    return titulos;
}

}  // namespace

bool ExecutaConsultaF7(TQZ_MaskEdit& p_EdtCodigo, QLabel* p_LblDescricao, const QString& p_Titulo,
                       const QString& p_TitulosColunas, const QString& p_Select, const QString& p_From,
                       const QString& p_WhereFixo, const QString& p_WhereFiltro, const QString& p_OrderBy,
                       const QString& p_Mascara, bool p_QualquerCampo)
{
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TFrmConsulta")));
    auto* consulta = qobject_cast<TFrmConsulta*>(janela.get());
    if (!consulta)
        throw EClasseNaoEncontrada(QStringLiteral("TFrmConsulta"));
    // Passing the window flags again keeps the form a window of its own; setParent with the parent
    // alone would embed it. The unique_ptr still destroys it on return, ahead of its parent.
    if (QWidget* dono = p_EdtCodigo.window(); dono && dono != &p_EdtCodigo)
        consulta->setParent(dono, consulta->windowFlags());
    consulta->setWindowTitle(QStringLiteral("Consulta - ") + p_Titulo);

    const TColunasConsultaF7 colunas = ColunasConsultaF7(p_Select);
    const QStringList titulos = Titulos(p_TitulosColunas);
    QStringList linhasTitulo;
    for (int i = 0; i < titulos.size(); ++i)
        linhasTitulo << QStringLiteral("COLUNA_%1=%2").arg(i + 1).arg(titulos.at(i));
    consulta->JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("TITULO GRID"), linhasTitulo);

    const QString texto = p_EdtCodigo.text();
    if (titulos.size() > 2 && p_QualquerCampo) {
        consulta->ChkBxQualquerCampo->setVisible(true);
        consulta->ChkBxQualquerCampo->setChecked(true);
        consulta->LbldEdtPesquisarPor->setText(texto);
    }
    const QString filtro = FiltroConsultaF7(texto, Tag(&p_EdtCodigo), p_Select, p_WhereFixo, p_WhereFiltro);
    consulta->JvMultiStrHolderConsulta->AdicionaItem(
        QStringLiteral("SQL SELECT"),
        {QStringLiteral("SELECT=") + p_Select, QStringLiteral("FROM=") + p_From,
         QStringLiteral("WHERE_FIXO=") + p_WhereFixo, QStringLiteral("WHERE_FILTRO=") + filtro,
         QStringLiteral("ORDER_BY=") + p_OrderBy});

    // Read before the dialog runs, because the result decides both how the form starts and whether
    // a cancelled look-up clears the edit.
    const bool alterado = p_EdtCodigo.isModified();
    // A code the user did not type again is shown, not captured at once.
    if (!Apara(texto).isEmpty() && !alterado)
        DefineTag(consulta, 2);
    consulta->exec();

    if (Tag(consulta) == 1) {
        // The dataset belongs to the form, which lives until this function returns, so the row is
        // read here.
        TDataSetMemoria& ds = consulta->CDSConsulta();
        const QString codigo = ds.CampoPorNome(ColunaSemPrefixo(colunas.codigo)).ComoTexto();
        p_EdtCodigo.setText(p_Mascara.isEmpty() ? codigo : AplicaMascaraEdicao(p_Mascara, codigo));
        // HelpKeyword holds the code without the mask, while the edit may show it masked.
        p_EdtCodigo.HelpKeyword = codigo;
        if (p_LblDescricao)
            p_LblDescricao->setText(ds.CampoPorNome(ColunaSemPrefixo(colunas.descricao)).ComoTexto());
        p_EdtCodigo.setModified(false);
        // Emitted last, so that whoever listens finds code, keyword and description already in
        // place.
        emit p_EdtCodigo.saiu();
        return true;
    }
    // A typed code that was not confirmed by a choice does not stay in the edit; an untouched one
    // is left with its description.
    if (alterado) {
        p_EdtCodigo.clear();
        p_EdtCodigo.HelpKeyword.clear();
        if (p_LblDescricao)
            p_LblDescricao->clear();
    }
    return false;
}
