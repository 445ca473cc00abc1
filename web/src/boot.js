// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page's computing thread as the page begins to load, so that
// the model compiles while the page's own script arrives (main.js takes the
// worker over).
window.duvaWorker = new Worker("worker.js");
