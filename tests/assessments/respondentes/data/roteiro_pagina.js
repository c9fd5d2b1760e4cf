// Does what a respondent does on the questionnaire page and writes what it saw
// into <pre id="registro">.
window.addEventListener('load', async function () {
  const r = {};
  try {
    r.nome = document.getElementById('nome').value;
    r.email = document.getElementById('email').value;
    r.somenteLeitura = document.getElementById('nome').readOnly;
    r.titulos = Array.from(document.querySelectorAll('h2')).map(function (h) { return h.textContent; });
    r.blocos = document.querySelectorAll('.question').length;
    r.perguntas = Array.from(document.querySelectorAll('.question')).map(function (q) {
      return q.querySelectorAll('p')[1].textContent;
    });
    r.ataque = window.__ataque || 0;
    document.querySelector('input[name="q1"][value="DEFINIDO"]').click();
    document.querySelector('input[name="q3"][value="NÃO SE APLICA"]').click();
    document.querySelector('textarea[name="obs1"]').value = 'primeira linha\nsegunda linha\nterceira linha';
    document.querySelector('textarea[name="obs3"]').value = 'Pergunta adicional';
    const email = document.getElementById('email');
    const original = email.value;
    email.value = 'sem-arroba';
    document.getElementById('saveBtn').click();
    r.erroEmail = document.getElementById('emailError').textContent;
    email.value = original;
    let blob = null;
    URL.createObjectURL = function (b) { blob = b; return 'about:blank'; };
    window.prompt = function (texto, padrao) { r.prompt = texto; r.promptPadrao = padrao; return 'respostas'; };
    HTMLAnchorElement.prototype.click = function () { r.download = this.download; };
    document.getElementById('saveBtn').click();
    r.arquivo = blob ? await blob.text() : null;
    document.querySelectorAll('input[type=radio]').forEach(function (x) { x.checked = false; });
    document.querySelectorAll('textarea').forEach(function (x) { x.value = ''; });
    const dt = new DataTransfer();
    dt.items.add(new File([r.arquivo || ''], 'respostas.txt', { type: 'text/plain' }));
    const entrada = document.getElementById('fileInput');
    entrada.files = dt.files;
    entrada.dispatchEvent(new Event('change'));
    // The page reads the file asynchronously: wait for its answers (a loaded
    // machine can take longer than any fixed pause), at most five seconds.
    await new Promise(function (ok) {
      const inicio = Date.now();
      (function espera() {
        if (document.querySelector('input[type=radio]:checked') || Date.now() - inicio > 5000) ok();
        else setTimeout(espera, 20);
      })();
    });
    r.marcados = Array.from(document.querySelectorAll('input[type=radio]:checked')).map(function (x) {
      return x.name + '=' + x.value;
    });
    r.observacoes = Array.from(document.querySelectorAll('textarea')).map(function (x) { return x.value; });
    document.getElementById('generateChartBtn').click();
    const g = typeof Chart === 'undefined' ? null : Chart.getChart(document.getElementById('chartCanvas'));
    r.grafico = g ? g.data.datasets[0].data : null;
    r.rotulos = g ? g.data.labels : null;
  } catch (e) {
    r.erro = String(e);
  }
  const pre = document.createElement('pre');
  pre.id = 'registro';
  pre.textContent = encodeURIComponent(JSON.stringify(r));
  document.body.appendChild(pre);
});
