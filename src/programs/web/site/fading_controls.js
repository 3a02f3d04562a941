// Everything floating fades after a few seconds without input, so that the
// stage is seen alone; any input brings it back.
const QUIET_MS = 3000;
const INPUTS = ['pointermove', 'pointerdown', 'keydown', 'wheel', 'touchstart', 'focusin'];

export function installFadingControls() {
  let timer = 0;
  const wake = () => {
    document.body.classList.remove('controls-faded');
    clearTimeout(timer);
    timer = setTimeout(() => document.body.classList.add('controls-faded'), QUIET_MS);
  };
  for (const input of INPUTS) document.addEventListener(input, wake, { passive: true, capture: true });
  wake();
}
