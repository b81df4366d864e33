// The one entry of the AES bundle the browser build carries: esbuild bundles
// @noble/ciphers' ECB mode (PKCS#7 padding is its default) into a script that
// sets globalThis.liuyanAes before the game's module starts.
import { ecb } from '@noble/ciphers/aes.js';

globalThis.liuyanAes = {
    encrypt: (key, data) => ecb(key).encrypt(data),
    decrypt: (key, data) => ecb(key).decrypt(data),
};
