/*
 * Makes the buttons and grids of the administration frames and fills and reads those grids. The
 * functions share one convention: the last column, hidden, holds the row's id, so a caller can get
 * from the selected row to its record.
 */
#include "users/admin/GradeAdministracao.h"

#include "core/data/DataSetMemoria.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

QPushButton* BotaoAdministracao(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto)
{
    auto* b = new QPushButton(p_Texto, p_Pai);
    b->setObjectName(QString::fromLatin1(p_Nome));
    // In a dialog, a push button is auto-default and Enter could press it; this turns that off.
    b->setAutoDefault(false);
    return b;
}

QTableWidget* GradeAdministracao(QWidget* p_Pai, const char* p_Nome, const QStringList& p_Titulos)
{
    auto* g = new QTableWidget(p_Pai);
    g->setObjectName(QString::fromLatin1(p_Nome));
    // One column more than the titles: four titles give columns 0 to 4, with the id in 4.
    g->setColumnCount(p_Titulos.size() + 1);
    g->setHorizontalHeaderLabels(p_Titulos + QStringList{QStringLiteral("Id")});
    g->setColumnHidden(p_Titulos.size(), true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    return g;
}

// Relies on the last cell of the row being filled; text that is not a number gives 0, the same as
// no selection.
int IdDaGrade(const QTableWidget* p_Grade)
{
    const int linha = p_Grade->currentRow();
    if (linha < 0)
        return 0;
    return p_Grade->item(linha, p_Grade->columnCount() - 1)->text().toInt();
}

// Gives an empty text when no row is selected or the cell was never filled.
QString TextoDaGrade(const QTableWidget* p_Grade, int p_Coluna)
{
    const int linha = p_Grade->currentRow();
    return linha < 0 || !p_Grade->item(linha, p_Coluna) ? QString() : p_Grade->item(linha, p_Coluna)->text();
}

// p_Colunas must match the grid's titles in number and order: the id goes to the column after the
// last name, and IdDaGrade reads it from the grid's last column. When several rows carry p_Id, the
// last of them is selected.
void PreencheGrade(QTableWidget* p_Grade, TDataSetMemoria& p_Ds, const QStringList& p_Colunas, int p_Id)
{
    p_Grade->setRowCount(0);
    int selecionar = 0;
    for (p_Ds.Primeiro(); !p_Ds.Fim(); p_Ds.Proximo()) {
        const int linha = p_Grade->rowCount();
        p_Grade->insertRow(linha);
        for (int c = 0; c < p_Colunas.size(); ++c)
            p_Grade->setItem(linha, c, new QTableWidgetItem(p_Ds.CampoPorNome(p_Colunas[c]).ComoTexto()));
        const int id = p_Ds.CampoPorNome(QStringLiteral("IDUSER")).ComoInteiro();
        p_Grade->setItem(linha, p_Colunas.size(), new QTableWidgetItem(QString::number(id)));
        if (id == p_Id)
            selecionar = linha;
    }
    // With no match selecionar is still 0, the first row; an empty dataset selects nothing.
    if (p_Grade->rowCount() > 0)
        p_Grade->selectRow(selecionar);
}
