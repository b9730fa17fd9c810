// Pass 0: one direction of a separable 9-tap blur, _Direction in texture units.
uniform sampler2D _MainTex;
uniform vec4 _Direction;
in vec2 v_uv;
out vec4 o_color;
void main() {
    const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec4 sum = texture(_MainTex, v_uv) * w[0];
    for (int i = 1; i < 5; ++i) {
        vec2 d = _Direction.xy * float(i);
        sum += (texture(_MainTex, v_uv + d) + texture(_MainTex, v_uv - d)) * w[i];
    }
    o_color = sum;
}
