#pragma once
// What a clerk does in the search window, for the tests: lists every row
// ("%"), notes the first column of each and chooses the row whose first
// column is p_Escolher (none when empty or not offered).
#include "core/data/DataSetMemoria.h"
#include "shell/forms/FrmConsulta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

inline QStringList EscolheNaConsulta(TFrmConsulta& j, const QString& p_Escolher)
{
    j.show();
    QCoreApplication::processEvents();
    j.LbldEdtPesquisarPor->setText(QStringLiteral("%"));
    j.findChild<QToolButton*>(QStringLiteral("SpdBtnLocalizar"))->click();
    QStringList oferecidos;
    int linha = -1;
    TDataSetMemoria& ds = j.CDSConsulta();
    if (ds.Ativo())
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo()) {
            const QString primeiro = ds.Campo(0).ComoTexto().trimmed();
            if (!p_Escolher.isEmpty() && primeiro == p_Escolher)
                linha = int(oferecidos.size());
            oferecidos << primeiro;
        }
    if (linha < 0) {
        j.hide();
        return oferecidos;
    }
    j.JvDBGrdConsulta->setCurrentIndex(j.JvDBGrdConsulta->model()->index(linha, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(j.JvDBGrdConsulta, &enter);
    return oferecidos;
}
