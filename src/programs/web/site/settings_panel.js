// The six settings in a panel, and the same in the page's address as
// mirabokun's options plus the seed (?thickness=1&tick=1&...&seed=5), so that
// a link replays a show. A value the option table refuses is named on the
// page with its reason, and the default is used.
import { readText, withText } from './module_text.js';

const SEED = 'seed';
const SEED_CHECK = -1;

function readTable(app) {
  const rows = [];
  for (let index = 0; index < app._mirabo_page_setting_count(); index++) {
    const values = readText(app, app._mirabo_page_setting_values(index));
    const range = /^(-?\d+)\.\.(-?\d+)$/.exec(values);
    rows.push({
      index,
      name: readText(app, app._mirabo_page_setting_name(index)),
      label: readText(app, app._mirabo_page_setting_label(index)),
      words: range ? null : values.split('|'),
      range: range ? [Number(range[1]), Number(range[2])] : null,
      defaultText: readText(app, app._mirabo_page_setting_default(index)),
    });
  }
  return rows;
}

const refusalOf = (app, index, text) =>
  withText(app, text, (pointer) => readText(app, app._mirabo_page_check_setting(index, pointer)));

// A seed of the time, when the link gives none.
const timeSeed = () => Math.floor(Date.now() / 1000) >>> 0;

function control(row) {
  const id = `setting-${row.name}`;
  let input;
  if (row.words) {
    input = document.createElement('select');
    for (const word of row.words) input.append(new Option(word, word));
  } else {
    input = document.createElement('input');
    input.type = 'number';
    input.min = String(row.range[0]);
    input.max = String(row.range[1]);
    input.step = '1';
  }
  input.id = id;
  input.name = row.name;
  const label = document.createElement('label');
  label.htmlFor = id;
  label.textContent = `${row.name}: ${row.label}`;
  return { label, input };
}

// `restart(settings, seed)` starts the saver again with the settings (a
// name-to-value map, as in the address) and the seed. The address is
// written at once with the values taken, so that the saver starts from it.
export function installSettingsPanel(app, restart) {
  const rows = readTable(app);
  const values = new Map(rows.map((row) => [row.name, row.defaultText]));
  const refusals = [];
  const parameters = new URLSearchParams(location.search);
  for (const row of rows) {
    if (!parameters.has(row.name)) continue;
    const text = parameters.get(row.name);
    const refusal = refusalOf(app, row.index, text);
    if (refusal === null) values.set(row.name, text.toLowerCase());
    else refusals.push(refusal);
  }
  let seed = timeSeed();
  if (parameters.has(SEED)) {
    const refusal = refusalOf(app, SEED_CHECK, parameters.get(SEED));
    if (refusal === null) seed = Number(parameters.get(SEED));
    else refusals.push(refusal);
  }

  const panel = document.createElement('form');
  panel.id = 'settings';
  panel.className = 'floating';
  panel.setAttribute('aria-label', 'Settings');
  const heading = document.createElement('h2');
  heading.textContent = 'Settings';
  panel.append(heading);
  const inputs = new Map();
  for (const row of rows) {
    const { label, input } = control(row);
    input.value = values.get(row.name);
    inputs.set(row.name, input);
    const line = document.createElement('div');
    line.append(label, input);
    panel.append(line);
  }
  const seedLine = control({ name: SEED, label: 'the generator\u2019s start, to replay a show', range: [0, 4294967295] });
  seedLine.input.value = String(seed);
  inputs.set(SEED, seedLine.input);
  const seedRow = document.createElement('div');
  seedRow.append(seedLine.label, seedLine.input);
  panel.append(seedRow);
  const refused = document.createElement('ul');
  refused.id = 'settings-refused';
  refused.setAttribute('role', 'alert');
  panel.append(refused);
  panel.addEventListener('submit', (event) => event.preventDefault());
  document.body.append(panel);

  const showRefusals = (lines) => refused.replaceChildren(...lines.map((line) => Object.assign(document.createElement('li'), { textContent: line })));
  const settings = () => Object.fromEntries(values);
  // The address says the show in full, so that a copy of it replays it.
  function writeAddress() {
    const address = new URL(location.href);
    for (const row of rows) address.searchParams.set(row.name, values.get(row.name));
    address.searchParams.set(SEED, String(seed));
    history.replaceState(null, '', address);
  }
  // A value refused here is taken as one refused in a link: named, and the default used.
  panel.addEventListener('change', (event) => {
    const name = event.target.name;
    const row = rows.find((candidate) => candidate.name === name);
    const refusal = refusalOf(app, row ? row.index : SEED_CHECK, event.target.value);
    showRefusals(refusal === null ? [] : [refusal]);
    if (name === SEED) {
      seed = refusal === null ? Number(event.target.value) : timeSeed();
      event.target.value = String(seed);
    } else {
      values.set(name, refusal === null ? event.target.value.toLowerCase() : row.defaultText);
      event.target.value = values.get(name);
    }
    writeAddress();
    restart(settings(), seed);
  });

  showRefusals(refusals);
  writeAddress();
}
