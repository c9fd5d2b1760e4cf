#pragma once
// The answer picker of a control's detail windows: a box "Nível de Maturidade
// / Aderência " holding one option per level of the scale, named rbNivel1 ..
// rbNivel6 and rbNivel9. The choice is written straight into ID_MATURIDADE of
// the bound row; nothing else changes with it.

class DataBinder;
class QButtonGroup;
class QWidget;

// Groups the box's options and binds them; the group is the box's child.
QButtonGroup *VincularSeletorNivel(DataBinder &binder, QWidget *caixa);
