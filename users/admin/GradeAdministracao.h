#pragma once
// The buttons and read-only grids the administration frames are made of;
// each grid keeps the row's id in a last, hidden column.
#include <QString>
#include <QStringList>

class QPushButton;
class TDataSetMemoria;
class QTableWidget;
class QWidget;

QPushButton* BotaoAdministracao(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto);
QTableWidget* GradeAdministracao(QWidget* p_Pai, const char* p_Nome, const QStringList& p_Titulos);
// The id of the selected row (0 when none).
int IdDaGrade(const QTableWidget* p_Grade);
QString TextoDaGrade(const QTableWidget* p_Grade, int p_Coluna);
// Fills the grid with the dataset's columns, the id (column IDUSER) last,
// and selects the row of p_Id (the first when none has it).
void PreencheGrade(QTableWidget* p_Grade, TDataSetMemoria& p_Ds, const QStringList& p_Colunas, int p_Id);
