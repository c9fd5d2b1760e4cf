#pragma once
// The assistant prompts of the activity list: suggestions of activities for a
// business area, and the draft ROPA of one activity. Each is the whole text
// handed to the assistant in cCHAT ("\r\n" breaks lines).

#include <QString>

// Activities of a business area, one "NAME = purpose" line each.
QString PromptAtividades(const QString &segmento, const QString &nomeDep, const QString &tituloArea);

// The draft ROPA of an activity.
QString PromptRopaAtividade(const QString &segmento, const QString &nomeDep, const QString &tituloArea,
                            const QString &atividade, const QString &finalidade);
